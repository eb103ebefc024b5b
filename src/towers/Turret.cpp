/*
 * Ties the turret to its own stat record, template and entity manager; the two stat overrides
 * check the kind of their argument and leave the copying to the shared attack code.
 */
#include "src/towers/Turret.h"

#include "src/towers/TurretEntityManager.h"
#include "src/towers/KindCast.h"
#include "src/towers/TowerExceptions.h"
#include "src/towers/TurretValue.h"

namespace bridgehold {

// The cast comes first, so a record of another kind throws before any stat is written.
void Turret::SetValuesFromUpgradeValues(const ITowerValue& value) {
    SetAttackValues(KindCast<const TurretValue, TowerValueException>(value, "A turret takes turret stats only"));
}

void Turret::CopyTemplateStats(const Tower& towerTemplate) {
    CopyAttackStats(KindCast<const Turret, TowerValueException>(towerTemplate, "A turret copies a turret template only"));
}

std::unique_ptr<ITowerEntityManager> Turret::CreateEntityManager() const { return std::make_unique<TurretEntityManager>(); }

} // namespace bridgehold
