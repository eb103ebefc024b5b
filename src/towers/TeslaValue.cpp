/*
 * Reads a tesla's base stats and derives the effective ones into a new record under the upgrades
 * of the moment. The base record is not modified, so upgrades do not pile up when the stats are
 * derived again.
 */
#include "src/towers/TeslaValue.h"

#include "src/foundation/content/ContentImportManager.h"
#include "src/towers/GlobalUpgrades.h"
#include "src/towers/StatArithmetic.h"

#include <string>

namespace bridgehold {

void TeslaValue::ImportFromContent(int ID) {
    ImportAttackStats(ID);
    const ContentImportManager& content = ContentImportManager::Instance();
    const std::string row = std::to_string(ID);
    AttackCount = content.GetDataInt(TableName(), row, "AttackCount");
    AttackTransitionMaxRange = content.GetDataFloat(TableName(), row, "AttackTransitionMaxRange");
}

std::unique_ptr<ITowerValue> TeslaValue::GetValuesOfEffectiveness(float effectiveness) const {
    const TeslaUpgrades& upgrades = GlobalUpgrades::Instance().Tesla;
    auto effective = std::make_unique<TeslaValue>();
    ApplyEffectiveness(*effective, effectiveness,
                       {upgrades.DamageMultiplier, upgrades.HealthMultiplier, upgrades.AttackSpeedMultiplier,
                        upgrades.RangeMultiplier});
    // The upgrade adds whole enemies instead of multiplying: 3 with an addition of 2 gives 5. Near
    // the int limit the sum stays at the limit.
    effective->AttackCount = AddSaturated(AttackCount, upgrades.AffectEnemiesAddition);
    // No upgrade changes the jump range, but it must still be copied, since the new record starts
    // with 0.
    effective->AttackTransitionMaxRange = AttackTransitionMaxRange;
    return effective;
}

} // namespace bridgehold
