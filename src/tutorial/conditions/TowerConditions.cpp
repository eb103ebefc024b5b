/*
 * Tutorial conditions that read the grid or the shop afresh at each check. A missing manager gives
 * an empty tower list or a plain false, so the outcome depends on the test: "some tower" fails on
 * an empty list, while "all towers" passes. TowerTypeCondition alone keeps something between
 * calls, the catalogue id that StartCondition looks up for CheckCondition.
 */
#include "src/tutorial/conditions/TowerConditions.h"

#include "engine/core/Log.h"
#include "src/foundation/flow/WaveProgress.h"
#include "src/grid/GridCell.h"
#include "src/grid/GridManager.h"
#include "src/shop/TowerBuyManager.h"
#include "src/towers/Tower.h"
#include "src/tutorial/TutorialTowers.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace bridgehold {
namespace {

std::vector<Tower*> TowersOnGrid() {
    const GridManager* grid = GridManager::Instance();
    return grid != nullptr ? grid->GetListOfTowers() : std::vector<Tower*>{};
}

} // namespace

bool AnyTowerDamagedCondition::CheckCondition() {
    // Wave progress that is not initialized counts as no wave, so with this flag the condition is
    // then met at once.
    if (m_alsoOnWaveEnd && !(WaveProgress::Initialized() && WaveProgress::Instance()->WaveIsOngoing())) {
        return true;
    }
    const std::vector<Tower*> towers = TowersOnGrid();
    return std::any_of(towers.begin(), towers.end(),
                       [](const Tower* tower) { return tower->GetCurrentHealthPercent() < DamagedBelow; });
}

bool BoughtInShopCondition::CheckCondition() {
    const TowerBuyManager* shop = TowerBuyManager::Instance();
    return shop != nullptr && shop->TowerBoughtCount() >= m_count;
}

bool CellLevelCondition::CheckCondition() {
    const GridManager* grid = GridManager::Instance();
    if (grid == nullptr) {
        return false;
    }
    const std::vector<GridCell*> cells = grid->GetListOfCells();
    // Higher levels count too, so a cell already past m_level meets the condition.
    return std::any_of(cells.begin(), cells.end(), [this](const GridCell* cell) { return cell->Level() >= m_level; });
}

bool CellsOnGridCondition::CheckCondition() {
    const GridManager* grid = GridManager::Instance();
    return grid != nullptr && grid->GetCellsCount() >= m_count;
}

// Must run before the first check: an empty m_id lets the step pass as if the tower were unknown.
// The id is looked up once here, so later changes to m_type or m_level have no effect until the
// next start.
void TowerTypeCondition::StartCondition() {
    m_id = TutorialTowers::Id(m_type, m_level);
    if (!m_id) {
        engine::Log::Error("TowerTypeCondition - the catalogue has no " + TutorialTowers::Describe(m_type, m_level) +
                           "; the step waits for nothing");
    }
}

bool TowerTypeCondition::CheckCondition() {
    // A script that names a tower the catalogue lacks cannot be met; it must not stop the game.
    if (!m_id) {
        return true;
    }
    const std::vector<Tower*> towers = TowersOnGrid();
    return std::any_of(towers.begin(), towers.end(), [this](const Tower* tower) { return tower->ID == *m_id; });
}

bool TowersCountCondition::CheckCondition() {
    const GridManager* grid = GridManager::Instance();
    // Counts what the grid reports as its objects, not the tower list used by the other checks.
    return grid != nullptr && grid->GetObjectsCount() >= m_count;
}

bool TowersHealthCondition::CheckCondition() {
    const std::vector<Tower*> towers = TowersOnGrid();
    // In whole health points, so that "exactly" is not at the mercy of a float's rounding.
    return std::all_of(towers.begin(), towers.end(), [this](const Tower* tower) {
        // Cross-multiplying avoids division: 45 of 60 health at 75 percent compares 4500 with 4500
        // and matches, while 44 gives 4400 and does not. The 64-bit products leave room for large
        // health values.
        return std::int64_t{tower->GetCurrentHealth()} * 100 == std::int64_t{m_percent} * tower->GetMaxHealth();
    });
}

} // namespace bridgehold
