/*
 * Declares the wall's stat record: base health and the increase that effectiveness scales, both 0
 * until imported.
 */
#pragma once
#include "src/towers/ITowerValue.h"

namespace bridgehold {

class WallValue final : public ITowerValue {
public:
    int Hp = 0;
    int HpIncrease = 0;

    std::string_view TableName() const override { return "Walls"; }
    void ImportFromContent(int ID) override;
    std::unique_ptr<ITowerValue> GetValuesOfEffectiveness(float effectiveness) const override;
};

} // namespace bridgehold
