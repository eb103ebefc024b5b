/*
 * Loads the cell and threshold tables once, in the constructor, and answers price and
 * effectiveness questions from them. The cell methods go through CellCosts, which rejects an index
 * without a row, and read GlobalUpgrades on each call, so a changed multiplier counts from the
 * next question on. The threshold methods walk m_thresholds from the front and need its levels to
 * rise from row to row.
 */
#include "src/grid/GridUpgradeRepo.h"

#include "src/foundation/content/ContentImportManager.h"
#include "src/grid/GridExceptions.h"
#include "src/towers/GlobalUpgrades.h"
#include "src/towers/UpgradeValues.h"

#include <algorithm>
#include <string>

namespace bridgehold {

GridUpgradeRepo::GridUpgradeRepo() {
    const ContentImportManager& content = ContentImportManager::Instance();
    const int cellRows = content.GetRowNumber("Grid");
    for (int row = 0; row < cellRows; ++row) {
        const std::string name = std::to_string(row);
        m_cellCosts.push_back(GridUpgradeData{content.GetDataGold("Grid", name, "UnlockCost"),
                                              content.GetDataGold("Grid", name, "UpgradeCost"),
                                              content.GetDataFloat("Grid", name, "UpgradeCostIncrease"),
                                              content.GetDataInt("Grid", name, "LevelShift")});
    }
    // The sheet lists the cells from the back row to the front one.
    std::reverse(m_cellCosts.begin(), m_cellCosts.end());

    const int thresholdRows = content.GetRowNumber("GridThresholds");
    // GetNeighborThreshold reads the first two entries directly, and a segment needs both a start
    // and an end.
    if (thresholdRows < 2) {
        throw GridContentException("GridThresholds needs at least two rows, has " + std::to_string(thresholdRows));
    }
    for (int row = 0; row < thresholdRows; ++row) {
        const std::string name = std::to_string(row);
        m_thresholds.push_back(Threshold{content.GetDataInt("GridThresholds", name, "Level"),
                                         content.GetDataFloat("GridThresholds", name, "Effectiveness")});
    }
}

const GridUpgradeData& GridUpgradeRepo::CellCosts(int index) const {
    if (index < 0 || index >= static_cast<int>(m_cellCosts.size())) {
        throw GridContentException("The Grid table has no row for cell " + std::to_string(index) + " (it has " +
                                   std::to_string(m_cellCosts.size()) + " rows)");
    }
    return m_cellCosts[static_cast<std::size_t>(index)];
}

Gold GridUpgradeRepo::UnlockCost(int index) const {
    return CellCosts(index).UnlockCost * GlobalUpgrades::Instance().Grid.UnlockCostMultiplier;
}

Gold GridUpgradeRepo::UpgradeCost(int index, int level) const {
    const GridUpgradeData& costs = CellCosts(index);
    return UpgradeValues::GeometricProgression(costs.UpgradeBaseCost.Value(), costs.UpgradeCostIncrease, level) *
           GlobalUpgrades::Instance().Grid.UpgradeCostMultiplier;
}

// Adds up level gains segment by segment. With thresholds 0, 10 and 20 worth 0.1, 0.2 and 0 per
// level, a shift of 2 and level 15, the sum is 2 * 0.1 + 10 * 0.1 + 5 * 0.2 = 2.2. The shift
// counts as extra levels at the first threshold's rate, so a cell at level 0 can already have
// effectiveness.
float GridUpgradeRepo::GetEffectiveness(int index, int level) {
    const int shift = CellCosts(index).LevelShift;
    float accumulated = static_cast<float>(shift) * m_thresholds.front().Effectiveness;
    // Each segment's slope runs up to the next threshold's level; the last row only closes the
    // final segment, so beyond its level nothing more is gained.
    for (std::size_t k = 0; k + 1 < m_thresholds.size(); ++k) {
        const Threshold& from = m_thresholds[k];
        const Threshold& to = m_thresholds[k + 1];
        if (to.Level >= level) {
            accumulated += static_cast<float>(level - from.Level) * from.Effectiveness;
            break;
        }
        accumulated += static_cast<float>(to.Level - from.Level) * from.Effectiveness;
    }
    // Raised on every call before the result is returned, so a handler that calls this method
    // would enter it again.
    OnGridUpgrade.Invoke();
    const GridUpgrade& grid = GlobalUpgrades::Instance().Grid;
    return grid.EffectivenessAddition + accumulated * grid.EffectivenessMultiplier;
}

std::pair<int, int> GridUpgradeRepo::GetNeighborThreshold(int level) const {
    // Level 0 would fail the strict lower comparison below when the first threshold is also 0, so
    // it gets the first segment explicitly.
    if (level == 0) {
        return {m_thresholds[0].Level, m_thresholds[1].Level};
    }
    for (std::size_t k = 1; k < m_thresholds.size(); ++k) {
        // A level equal to a threshold still belongs to the segment it completes: with 0, 10 and
        // 20, level 10 gives 0 and 10, a full bar, and level 11 gives 10 and 20.
        if (m_thresholds[k - 1].Level < level && level <= m_thresholds[k].Level) {
            return {m_thresholds[k - 1].Level, m_thresholds[k].Level};
        }
    }
    // Past the last threshold this pair makes the label's fraction exactly 1: level 25 gives 24
    // and 25, so (25 - 24) / 1.
    return {level - 1, level};
}

} // namespace bridgehold
