/*
 * Declares a mortar's stat record: the common attack stats plus a radius, kept in a table of its
 * own.
 */
#pragma once
#include "src/towers/AttackTowerValue.h"

namespace bridgehold {

class MortarValue final : public AttackTowerValue {
public:
    float AttackRadius = 0;

    std::string_view TableName() const override { return "Mortars"; }
    void ImportFromContent(int ID) override;
    std::unique_ptr<ITowerValue> GetValuesOfEffectiveness(float effectiveness) const override;
};

} // namespace bridgehold
