/*
 * Reads a turret's base attack stats by tower id and derives scaled copies using the turret's
 * global upgrades.
 */
#include "src/towers/TurretValue.h"

#include "src/towers/GlobalUpgrades.h"

namespace bridgehold {

void TurretValue::ImportFromContent(int ID) { ImportAttackStats(ID); }

std::unique_ptr<ITowerValue> TurretValue::GetValuesOfEffectiveness(float effectiveness) const {
    const TurretUpgrades& upgrades = GlobalUpgrades::Instance().Turret;
    auto effective = std::make_unique<TurretValue>();
    // The multipliers are matched by position: damage, health, attack speed, range. The base
    // record is left unchanged.
    ApplyEffectiveness(*effective, effectiveness,
                       {upgrades.DamageMultiplier, upgrades.HealthMultiplier, upgrades.AttackSpeedMultiplier,
                        upgrades.RangeMultiplier});
    return effective;
}

} // namespace bridgehold
