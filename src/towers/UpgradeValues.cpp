/*
 * Builds one base stat record per tower template and derives effective stats from it on request.
 * The constructor needs the tower manager, whose templates decide which kind of record each id
 * gets, so the templates must be set before this object is created. The static progressions hold
 * the arithmetic and need no instance.
 */
#include "src/towers/UpgradeValues.h"

#include "src/towers/MortarValue.h"
#include "src/towers/StatArithmetic.h"
#include "src/towers/TeslaValue.h"
#include "src/towers/Tower.h"
#include "src/towers/TowerExceptions.h"
#include "src/towers/TowerManager.h"
#include "src/towers/TowerTypeHelper.h"
#include "src/towers/TurretValue.h"
#include "src/towers/WallValue.h"

#include <cmath>
#include <string>

namespace bridgehold {
namespace {

std::unique_ptr<ITowerValue> CreateValueOf(TowerType type) {
    switch (type) {
    case TowerType::Wall:
        return std::make_unique<WallValue>();
    case TowerType::Turret:
        return std::make_unique<TurretValue>();
    case TowerType::Mortar:
        return std::make_unique<MortarValue>();
    case TowerType::Tesla:
        return std::make_unique<TeslaValue>();
    }
    throw NotImplementedException("No stat record for tower type " + TowerTypeHelper::Name(type));
}

} // namespace

UpgradeValues::UpgradeValues() {
    if (!TowerManager::Initialized()) {
        throw TowerConfigurationException("Upgrade values must be created after TowerManager");
    }
    const TowerManager& towerManager = *TowerManager::Instance();
    for (int i = 0; i < towerManager.GetTemplatesCount(); ++i) {
        std::unique_ptr<ITowerValue> value;
        if (const Tower* tower = towerManager.GetTemplate(i)) {
            value = CreateValueOf(tower->Type);
            value->ImportFromContent(i);
        }
        // Holes are pushed as null too, so that the position in the list stays equal to the tower
        // id.
        m_values.push_back(std::move(value));
    }
}

std::unique_ptr<ITowerValue> UpgradeValues::GetValue(int index, float effectiveness) const {
    // The range is tested before the element is read; a hole fails in the same way as an id out of
    // range.
    if (index < 0 || index >= static_cast<int>(m_values.size()) || m_values[static_cast<std::size_t>(index)] == nullptr) {
        throw TowerValueException("No tower stats for tower id " + std::to_string(index));
    }
    return m_values[static_cast<std::size_t>(index)]->GetValuesOfEffectiveness(effectiveness);
}

// n counts from 1: 100 with ratio 2 gives 100 at n = 1 and 800 at n = 4.
Gold UpgradeValues::GeometricProgression(double initialValue, double commonRatio, int n) {
    return Gold(initialValue * std::pow(commonRatio, n - 1));
}

// With 100, 15 and 2.5 the product 37.5 is cut to 37, giving 137.
int UpgradeValues::ArithmeticProgression(int value, int valueIncrease, float effectiveness) {
    return AddSaturated(value, TruncToInt(static_cast<float>(valueIncrease) * effectiveness));
}

// Truncates twice: the 137 above times 1.5 is 205.5, which becomes 205.
int UpgradeValues::EffectiveValue(float multiplier, int value, int valueIncrease, float effectiveness) {
    return TruncToInt(multiplier * static_cast<float>(ArithmeticProgression(value, valueIncrease, effectiveness)));
}

} // namespace bridgehold
