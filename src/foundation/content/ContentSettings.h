#pragma once
#include "src/foundation/lifecycle/Singleton.h"

#include <utility>

namespace bridgehold {

// The "Settings" table in typed fields, read once. Pairs are (Value, SecondaryValue).
class ContentSettings : public Singleton<ContentSettings> {
public:
    ContentSettings();

    int CrateDropTypes;
    int ItemLevels;
    int DefaultCrateSpawnTime;
    std::pair<float, float> DroneSpawnChance;
    int MaxIdleTime;
    std::pair<float, float> QTENormalReward;
    std::pair<int, int> QTEPremiumReward;
    int EnemyHpToGold;
    float BetweenWavesScaler;
    float BetweenWavesMaxFreq;
    int NumberOfMaterials;
    float GoldPerSecondMultiplier;
    float RepairCostIncrease;
    std::pair<int, int> InitialResources;
    // Row "NumberOfWaves": the last wave row that exists.
    int IdOfLastWaves;
};

} // namespace bridgehold
