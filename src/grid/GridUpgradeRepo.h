#pragma once
#include "engine/core/Event.h"
#include "src/foundation/currency/Gold.h"
#include "src/foundation/lifecycle/Singleton.h"

#include <utility>
#include <vector>

namespace bridgehold {

struct GridUpgradeData {
    Gold UnlockCost;
    Gold UpgradeBaseCost;
    float UpgradeCostIncrease = 1;
    int LevelShift = 0;
};

// From this level on, every further level adds Effectiveness, until the next threshold's level.
struct Threshold {
    int Level = 0;
    float Effectiveness = 0;
};

// Prices and effectiveness of the grid cells, from the "Grid" and "GridThresholds" tables, with
// the prestige multipliers of GlobalUpgrades applied at the time of each question.
class GridUpgradeRepo : public Singleton<GridUpgradeRepo> {
public:
    engine::Event<> OnGridUpgrade;

    Gold UnlockCost(int index) const;
    Gold UpgradeCost(int index, int level) const;
    float GetEffectiveness(int index, int level);
    // The threshold levels around `level`, for the progress bar of a cell's label.
    std::pair<int, int> GetNeighborThreshold(int level) const;
    // Past the last threshold a level adds no effectiveness, so buying more is pointless.
    int MaxEffectiveLevel() const { return m_thresholds.back().Level; }
    const std::vector<Threshold>& Thresholds() const { return m_thresholds; }

private:
    friend class Singleton<GridUpgradeRepo>;
    GridUpgradeRepo();

    const GridUpgradeData& CellCosts(int index) const;

    std::vector<GridUpgradeData> m_cellCosts;
    std::vector<Threshold> m_thresholds;
};

} // namespace bridgehold
