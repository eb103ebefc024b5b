#pragma once
#include "src/foundation/currency/Gold.h"
#include "src/foundation/lifecycle/Singleton.h"
#include "src/towers/ITowerValue.h"

#include <memory>
#include <vector>

namespace bridgehold {

// The base stat record of every tower template, read once, from which the effective stats of a
// tower on a cell are derived on demand.
class UpgradeValues : public Singleton<UpgradeValues> {
public:
    // Reads a record for every template of the tower manager; TowerConfigurationException when
    // there is no tower manager yet.
    UpgradeValues();

    // The effective stats of tower id `index` at this effectiveness; TowerValueException for an
    // id that has no template.
    std::unique_ptr<ITowerValue> GetValue(int index, float effectiveness) const;

    // initialValue × commonRatio^(n − 1), in double.
    static Gold GeometricProgression(double initialValue, double commonRatio, int n);
    // value + trunc(valueIncrease × effectiveness), the product in float.
    static int ArithmeticProgression(int value, int valueIncrease, float effectiveness);
    // trunc(multiplier × ArithmeticProgression(...)): the effective health and damage.
    static int EffectiveValue(float multiplier, int value, int valueIncrease, float effectiveness);

private:
    // Null where the template list has a hole.
    std::vector<std::unique_ptr<ITowerValue>> m_values;
};

} // namespace bridgehold
