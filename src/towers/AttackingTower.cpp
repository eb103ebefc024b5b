/*
 * Loads the common attack stats from a stat record or from a template tower; the concrete kinds
 * call these methods and then add their own fields.
 */
#include "src/towers/AttackingTower.h"

#include "src/towers/AttackTowerValue.h"

namespace bridgehold {

void AttackingTower::SetAttackValues(const AttackTowerValue& value) {
    MaxHp = value.Hp;
    AttackDamage = value.AttackDamage;
    AttackSpeed = value.AttackSpeed;
    RangeMax = value.RangeMax;
}

void AttackingTower::CopyAttackStats(const AttackingTower& towerTemplate) {
    // Qualified on purpose: a virtual call would land in the kind's override, which calls this
    // method again, without end.
    Tower::CopyTemplateStats(towerTemplate);
    AttackDamage = towerTemplate.AttackDamage;
    RangeMin = towerTemplate.RangeMin;
    RangeMax = towerTemplate.RangeMax;
    AttackSpeed = towerTemplate.AttackSpeed;
}

} // namespace bridgehold
