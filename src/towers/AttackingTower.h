#pragma once
#include "src/towers/Tower.h"

namespace bridgehold {

class AttackTowerValue;

// What turrets, mortars and teslas share: they hit enemies. Each of the three derives from this
// on its own, so that a mortar never passes for a turret.
class AttackingTower : public Tower {
public:
    int AttackDamage = 0;
    float RangeMin = 0;
    float RangeMax = 0;
    float AttackSpeed = 0;

    int GetAttackDamage() const override { return AttackDamage; }
    float GetAttackSpeed() const override { return AttackSpeed; }
    float GetMaxRange() const override { return RangeMax; }

protected:
    void SetAttackValues(const AttackTowerValue& value);
    void CopyAttackStats(const AttackingTower& towerTemplate);
};

} // namespace bridgehold
