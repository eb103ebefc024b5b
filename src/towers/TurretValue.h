/*
 * Declares the turret's stat record, which takes its fields from AttackTowerValue and adds the
 * table name and upgrade set.
 */
#pragma once
#include "src/towers/AttackTowerValue.h"

namespace bridgehold {

class TurretValue final : public AttackTowerValue {
public:
    std::string_view TableName() const override { return "Turrets"; }
    void ImportFromContent(int ID) override;
    std::unique_ptr<ITowerValue> GetValuesOfEffectiveness(float effectiveness) const override;
};

} // namespace bridgehold
