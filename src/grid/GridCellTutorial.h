#pragma once
#include "src/grid/GridCell.h"

namespace bridgehold {

// A cell the tutorial walks the player through: its prices are set in the scene so that the
// first purchases fit the tutorial's gold, and its upgrades use the table prices once the
// scripted levels are behind it.
class GridCellTutorial : public GridCell {
public:
    void SetMockCosts(int finishLevel, double unlockCost, double costBase, float costIncrease);

    Gold UnlockCost() const override;
    Gold UpgradeCost() const override;

private:
    int m_mockFinishLevel = 0;
    double m_mockUnlockCost = 0;
    double m_mockCostBase = 0;
    float m_mockCostIncrease = 1;
};

} // namespace bridgehold
