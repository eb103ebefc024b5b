/*
 * Adds the attack radius to what a mortar shares with the other attacking towers, and pairs it
 * with its own entity manager. Records and templates arrive as base types and are cast before
 * anything is assigned, so a wrong kind throws and leaves the mortar's stats as they were.
 */
#include "src/towers/Mortar.h"

#include "src/towers/MortarEntityManager.h"
#include "src/towers/KindCast.h"
#include "src/towers/MortarValue.h"
#include "src/towers/TowerExceptions.h"

namespace bridgehold {

void Mortar::SetValuesFromUpgradeValues(const ITowerValue& value) {
    const auto& mortarValue = KindCast<const MortarValue, TowerValueException>(value, "A mortar takes mortar stats only");
    SetAttackValues(mortarValue);
    AttackRadius = mortarValue.AttackRadius;
}

void Mortar::CopyTemplateStats(const Tower& towerTemplate) {
    const auto& mortar = KindCast<const Mortar, TowerValueException>(towerTemplate, "A mortar copies a mortar template only");
    CopyAttackStats(mortar);
    AttackRadius = mortar.AttackRadius;
}

std::unique_ptr<ITowerEntityManager> Mortar::CreateEntityManager() const { return std::make_unique<MortarEntityManager>(); }

} // namespace bridgehold
