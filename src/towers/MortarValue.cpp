/*
 * Reads a mortar's base stats and derives effective ones into a new record, leaving the base
 * record unchanged for the next calculation.
 */
#include "src/towers/MortarValue.h"

#include "src/foundation/content/ContentImportManager.h"
#include "src/towers/GlobalUpgrades.h"

#include <string>

namespace bridgehold {

void MortarValue::ImportFromContent(int ID) {
    ImportAttackStats(ID);
    AttackRadius = ContentImportManager::Instance().GetDataFloat(TableName(), std::to_string(ID), "AttackRadius");
}

std::unique_ptr<ITowerValue> MortarValue::GetValuesOfEffectiveness(float effectiveness) const {
    const MortarUpgrades& upgrades = GlobalUpgrades::Instance().Mortar;
    auto effective = std::make_unique<MortarValue>();
    // The braces follow the order of Multipliers, not of MortarUpgrades, which has range before
    // attack speed. All four are floats, so a swap would still compile.
    ApplyEffectiveness(*effective, effectiveness,
                       {upgrades.DamageMultiplier, upgrades.HealthMultiplier, upgrades.AttackSpeedMultiplier,
                        upgrades.RangeMultiplier});
    // Independent of effectiveness and of the range multiplier: a radius of 2 at 1.25 gives 2.5.
    effective->AttackRadius = AttackRadius * upgrades.AttackRadiusMultiplier;
    return effective;
}

} // namespace bridgehold
