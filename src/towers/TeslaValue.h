/*
 * Declares a tesla's stat record, which adds the strike's count and jump range to the common
 * attack stats and names its own table.
 */
#pragma once
#include "src/towers/AttackTowerValue.h"

namespace bridgehold {

class TeslaValue final : public AttackTowerValue {
public:
    int AttackCount = 0;
    float AttackTransitionMaxRange = 0;

    std::string_view TableName() const override { return "Teslas"; }
    void ImportFromContent(int ID) override;
    std::unique_ptr<ITowerValue> GetValuesOfEffectiveness(float effectiveness) const override;
};

} // namespace bridgehold
