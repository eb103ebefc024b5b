/*
 * Quotes scripted prices in place of the table's: the unlock price holds at any time, while an
 * upgrade's price depends on the game flow and the cell's level.
 */
#include "src/grid/GridCellTutorial.h"

#include "src/foundation/flow/GameFlow.h"

#include "src/towers/UpgradeValues.h"

namespace bridgehold {

void GridCellTutorial::SetMockCosts(int finishLevel, double unlockCost, double costBase, float costIncrease) {
    m_mockFinishLevel = finishLevel;
    m_mockUnlockCost = unlockCost;
    m_mockCostBase = costBase;
    m_mockCostIncrease = costIncrease;
}

Gold GridCellTutorial::UnlockCost() const {
    return m_mockUnlockCost;
}

// With a finish level of 3, levels 0 to 2 pay scripted prices during the tutorial and level 3 pays
// the table's.
Gold GridCellTutorial::UpgradeCost() const {
    // The scripted prices hold only while the tutorial teaches with them.
    if (GameFlow::Initialized() && GameFlow::Instance()->IsTutorial() && Level() < m_mockFinishLevel) {
        return UpgradeValues::GeometricProgression(m_mockCostBase, m_mockCostIncrease, Level() + 1);
    }
    return GridCell::UpgradeCost();
}

} // namespace bridgehold
