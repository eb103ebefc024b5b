#pragma once
#include "src/foundation/currency/Premium.h"
#include "src/waves/EnemiesGroup.h"

#include <string_view>
#include <vector>

namespace bridgehold {

// One row of the "Waves" table: which enemies come, over how long, and what winning pays.
class Wave {
public:
    // ContentLookupException when the row does not exist.
    explicit Wave(std::string_view rowName);

    int Id = 0;
    int IdPrestige = 0;
    bridgehold::Premium WinPrize;
    std::vector<EnemiesGroup> EnemiesGroups;
    float TimeDuration = 0;
    bool RespectTheOrder = false;

    int GetSumOfEnemies() const;
    // Loads the creator of every kind the wave names.
    int GetHpSum() const;
    // Enemies per second.
    float GetFrequency() const;
};

} // namespace bridgehold
