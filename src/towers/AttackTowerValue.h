#pragma once
#include "src/towers/ITowerValue.h"

namespace bridgehold {

// The stats turrets, mortars and teslas have in common. Each of the three records derives from
// this on its own, so a mortar's record is never taken for a turret's.
class AttackTowerValue : public ITowerValue {
public:
    int Hp = 0;
    int HpIncrease = 0;
    int AttackDamage = 0;
    int AttackDamageIncrease = 0;
    float RangeMin = 0;
    float RangeMax = 0;
    float AttackSpeed = 0;

protected:
    struct Multipliers {
        float damage;
        float health;
        float attackSpeed;
        float range;
    };

    void ImportAttackStats(int ID);
    // Writes the effective common stats into `effective`.
    void ApplyEffectiveness(AttackTowerValue& effective, float effectiveness, const Multipliers& multipliers) const;
};

} // namespace bridgehold
