/*
 * Copies the "Settings" table into typed fields while the singleton is constructed. The two
 * helpers supply the table name and pick the parse: Int fails on a cell such as 2.5, which Float
 * accepts. The row is the setting and the column defaults to "Value"; a pair takes its second half
 * from "SecondaryValue" of the same row.
 */
#include "src/foundation/content/ContentSettings.h"

#include "src/foundation/content/ContentImportManager.h"

namespace bridgehold {
namespace {

constexpr const char* kTable = "Settings";

int Int(const char* row, const char* column = "Value") {
    return ContentImportManager::Instance().GetDataInt(kTable, row, column);
}

float Float(const char* row, const char* column = "Value") {
    return ContentImportManager::Instance().GetDataFloat(kTable, row, column);
}

} // namespace

// An exception from a read leaves the constructor, so a settings object with some fields unread
// cannot exist.
ContentSettings::ContentSettings()
    : CrateDropTypes(Int("CrateDropTypes")),
      ItemLevels(Int("ItemLevels")),
      DefaultCrateSpawnTime(Int("DefaultCrateSpawnTime")),
      DroneSpawnChance(Float("DroneSpawnChance"), Float("DroneSpawnChance", "SecondaryValue")),
      MaxIdleTime(Int("MaxIdleTime")),
      QTENormalReward(Float("QTENormalReward"), Float("QTENormalReward", "SecondaryValue")),
      QTEPremiumReward(Int("QTEPremiumReward"), Int("QTEPremiumReward", "SecondaryValue")),
      EnemyHpToGold(Int("EnemyHpToGold")),
      BetweenWavesScaler(Float("BetweenWavesScaler")),
      BetweenWavesMaxFreq(Float("BetweenWavesMaxFreq")),
      NumberOfMaterials(Int("NumberOfMaterials")),
      GoldPerSecondMultiplier(Float("GoldPerSecondMultiplier")),
      RepairCostIncrease(Float("RepairCostIncrease")),
      InitialResources(Int("InitialResources"), Int("InitialResources", "SecondaryValue")),
      IdOfLastWaves(Int("NumberOfWaves")) {}

} // namespace bridgehold
