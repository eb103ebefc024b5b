/*
 * Collects the scene's cells into one ordered list and runs every grid-wide operation over it.
 * OnAwake fixes the order and hands out the indices; the label and update methods then pass each
 * call on to the cells that GridCells finds alive. The three Get...Array methods write the grid
 * out in that order, and the two Load methods read it back. Levels have to be loaded before
 * towers, because a tower is only placed on a cell that is already unlocked.
 */
#include "src/grid/GridUpgradeManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "src/grid/GridCell.h"
#include "src/grid/GridExceptions.h"
#include "src/grid/GridLabelBaseView.h"
#include "src/grid/GridManager.h"
#include "src/towers/Tower.h"
#include "src/towers/TowerManager.h"

#include <algorithm>
#include <string>

namespace bridgehold {
namespace {

constexpr const char* SaveDoesNotExist = "GridUpgradeManager - save doesn't exist";

glm::vec3 PositionOf(const GridCell& cell) {
    return cell.Cell().GetTransform().Position();
}

} // namespace

void GridUpgradeManager::OnAwake() {
    std::vector<GridCell*> cells;
    for (engine::SceneObject* object : engine::Engine::Current().Objects()) {
        if (GridCell* cell = object->GetComponent<GridCell>()) {
            cells.push_back(cell);
        }
    }
    // Sorting by position makes the index independent of the order in which the scene lists its
    // objects. Cells at (x, z) = (1, 0), (0, 2) and (0, 0) get the indices 1, 2 and 0. Moving a
    // cell in the scene past another therefore changes which saved entry and which price row it
    // receives.
    std::stable_sort(cells.begin(), cells.end(), [](const GridCell* a, const GridCell* b) {
        const glm::vec3 pa = PositionOf(*a);
        const glm::vec3 pb = PositionOf(*b);
        return pa.z < pb.z || (pa.z == pb.z && pa.x < pb.x);
    });
    m_totalCells.clear();
    for (int index = 0; index < static_cast<int>(cells.size()); ++index) {
        cells[index]->Initialize(index);
        m_totalCells.push_back(engine::RefTo(*cells[index]));
    }
}

engine::Task GridUpgradeManager::OnStart() {
    // Started as a task of its own instead of being awaited, so OnStart finishes at once while the
    // listener is still waiting for the wallet, the waves and the grid.
    StartTask(m_notificationListener.Initialize());
    co_return;
}

void GridUpgradeManager::OnFinalize() {
    m_notificationListener.Stop();
}

// Compares addresses, not contents, and returns -1 for a cell that is not in the list. CellAt
// reports that -1 as an unknown cell, so the result can be passed on without a check.
int GridUpgradeManager::GetIdOfGrid(const GridCell& cell) const {
    for (int index = 0; index < static_cast<int>(m_totalCells.size()); ++index) {
        if (m_totalCells[static_cast<std::size_t>(index)].Get() == &cell) {
            return index;
        }
    }
    return -1;
}

GridCell* GridUpgradeManager::CellAt(int cellId) const {
    if (cellId < 0 || cellId >= static_cast<int>(m_totalCells.size())) {
        engine::Log::Error("GridUpgradeManager - there is no cell " + std::to_string(cellId));
        return nullptr;
    }
    // A valid index whose cell has since been destroyed also gives null, but without a report, so
    // callers check the pointer in either case.
    return m_totalCells[static_cast<std::size_t>(cellId)].Get();
}

void GridUpgradeManager::TryToUnlock(int cellId) {
    if (GridCell* cell = CellAt(cellId)) {
        cell->Unlock();
    }
}

void GridUpgradeManager::TryToLock(int cellId) {
    if (GridCell* cell = CellAt(cellId)) {
        cell->Lock(true);
    }
}

void GridUpgradeManager::ShowUpgradeLabels() {
    for (GridCell* cell : GridCells()) {
        cell->ShowLabel();
    }
}

void GridUpgradeManager::HideUpgradeLabels() {
    for (GridCell* cell : GridCells()) {
        cell->HideLabel();
    }
}

void GridUpgradeManager::ShowRepairLabels() {
    for (GridCell* cell : GridCells()) {
        cell->ShowRepairLabel();
    }
}

void GridUpgradeManager::HideRepairLabels() {
    for (GridCell* cell : GridCells()) {
        cell->HideRepairLabel();
    }
}

void GridUpgradeManager::SetAllLabelsInteraction(bool enabled) {
    for (GridCell* cell : GridCells()) {
        if (GridLabelBaseView* label = cell->Label()) {
            label->SetInteractionEnabled(enabled);
        }
    }
}

void GridUpgradeManager::EnableOnlyOne(const GridCell& only) {
    ShowUpgradeLabels();
    // Everything is switched off first and the one label on afterwards; the other way round the
    // chosen label would lose its taps as well.
    SetAllLabelsInteraction(false);
    if (GridLabelBaseView* label = only.Label()) {
        label->SetInteractionEnabled(true);
    }
}

void GridUpgradeManager::UpdateUpgrades(bool withVisuals) {
    for (GridCell* cell : GridCells()) {
        cell->UpdateUpgrades(withVisuals);
    }
    // Raised once after the loop, so a listener finds every cell already updated, not a
    // half-refreshed grid.
    OnGridUpgrade.Invoke();
}

void GridUpgradeManager::UpdateGridsView() {
    for (GridCell* cell : GridCells()) {
        cell->UpdateGridsView();
    }
}

// Builds a new list on each call and leaves out destroyed cells. A position in the result equals
// the cell index as long as all the cells are alive, and the save arrays rely on that.
std::vector<GridCell*> GridUpgradeManager::GridCells() const {
    std::vector<GridCell*> cells;
    for (const engine::Ref<GridCell>& cell : m_totalCells) {
        if (GridCell* alive = cell.Get()) {
            cells.push_back(alive);
        }
    }
    return cells;
}

void GridUpgradeManager::AddFreeCellsToGrid() {
    for (GridCell* cell : GridCells()) {
        if (cell->UnlockCost() == Gold::Zero) {
            cell->Unlock();
        }
    }
}

std::vector<int> GridUpgradeManager::GetGridLevelsArray() const {
    std::vector<int> levels;
    for (const GridCell* cell : GridCells()) {
        // The lower bound keeps a level below LockedCode from being written as a smaller number
        // than a locked cell's. Level 3 is saved as 4.
        levels.push_back(std::max(cell->Level(), GridCell::LockedCode) + 1);
    }
    return levels;
}

std::vector<int> GridUpgradeManager::GetIdOfObjectsOnGridAsArray() const {
    std::vector<int> ids;
    for (const GridCell* cell : GridCells()) {
        const Tower* tower = cell->Tower();
        ids.push_back(tower != nullptr ? tower->ID : -1);
    }
    return ids;
}

std::vector<float> GridUpgradeManager::GetTowersHealthArray() const {
    std::vector<float> health;
    for (const GridCell* cell : GridCells()) {
        const Tower* tower = cell->Tower();
        // The 0 only fills the place so that the array keeps one entry per cell; loading skips it,
        // because the same cell's id is -1.
        health.push_back(tower != nullptr ? tower->GetCurrentHealthPercent() : 0.0f);
    }
    return health;
}

void GridUpgradeManager::LoadGridFromSaves(const std::optional<std::vector<int>>& levels) {
    if (!levels) {
        engine::Log::Warning(SaveDoesNotExist);
        return;
    }
    const std::vector<GridCell*> cells = GridCells();
    // Saved as level + 1, so 0 is a locked cell.
    const int highest = GridCell::LastLevel() + 1;
    const bool tooLong = levels->size() > cells.size();
    const bool negative = std::any_of(levels->begin(), levels->end(), [](int level) { return level < 0; });
    const bool tooHigh = std::any_of(levels->begin(), levels->end(), [highest](int level) { return level > highest; });
    // All entries are checked before the first SetLevel, so a bad array cannot leave the grid half
    // restored. An empty array passes and changes nothing.
    if (tooLong || negative || tooHigh) {
        engine::Log::Error("GridUpgradeManager - error of loading grid levels t:" + std::to_string(cells.size()) +
                           "/l:" + std::to_string(levels->size()) + (negative ? " with a level below 0" : "") +
                           (tooHigh ? " with a level past the last, " + std::to_string(highest) : ""));
        return;
    }
    for (std::size_t i = 0; i < levels->size(); ++i) {
        // Undoes the shift of GetGridLevelsArray: a saved 4 becomes level 3, and a saved 0 becomes
        // -1, a locked cell.
        cells[i]->SetLevel((*levels)[i] - 1);
    }
}

void GridUpgradeManager::LoadTowersFromSaves(const std::optional<std::vector<int>>& objectsOnGrid,
                                             const std::optional<std::vector<float>>& towersHealth) {
    if (!objectsOnGrid || !towersHealth) {
        engine::Log::Warning(SaveDoesNotExist);
        return;
    }
    const std::vector<GridCell*> cells = GridCells();
    // Both arrays are read by the same index as the cells, so all three lengths have to match
    // before the loop starts.
    if (objectsOnGrid->size() != cells.size() || towersHealth->size() != cells.size()) {
        engine::Log::Error("GridUpgradeManager - error of loading saves t:" + std::to_string(cells.size()) +
                           "/o:" + std::to_string(objectsOnGrid->size()) + "/h:" + std::to_string(towersHealth->size()));
        return;
    }
    const bool anyUnlocked = std::any_of(cells.begin(), cells.end(), [](const GridCell* cell) { return cell->Unlocked(); });
    const bool anyTower = std::any_of(objectsOnGrid->begin(), objectsOnGrid->end(), [](int id) { return id != -1; });
    // A grid without open cells has nowhere to put a tower; a save without towers needs none.
    if (anyTower && !anyUnlocked) {
        engine::Log::Error("Grid cells not initialize before towers save loaded");
    }
    // Checked ahead of the loop, so the exception leaves the towers now standing untouched.
    if (TowerManager::NotInitialized() || GridManager::NotInitialized()) {
        throw GridException("Saved towers need a TowerManager and a GridManager to be restored");
    }
    TowerManager& towers = *TowerManager::Instance();
    GridManager& grid = *GridManager::Instance();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        GridCell& cell = *cells[i];
        // Cleared before any of the checks below, so a cell whose entry is skipped ends up empty
        // and does not keep its earlier tower.
        cell.DestoryTower();
        const int id = (*objectsOnGrid)[i];
        if (id == -1) {
            continue;
        }
        if (!cell.Unlocked()) {
            engine::Log::Warning("GridUpgradeManager - save - try to load tower on locked grid");
            continue;
        }
        // Looked up before InstantiateTower, so an id without a template costs one cell its tower
        // and the remaining cells are still restored.
        if (towers.GetTemplate(id) == nullptr) {
            engine::Log::Error("GridUpgradeManager - save - no tower template for id " + std::to_string(id));
            continue;
        }
        Tower& tower = towers.InstantiateTower(id, true);
        grid.SnapToGrid(tower, PositionOf(cell), false);
        const float health = (*towersHealth)[i];
        // Written as a test for the good range so that NaN, which fails every comparison, also
        // lands in the reporting branch. A saved 0 is refused as well, although 0.4 or exactly 1
        // is applied.
        if (health > 0 && health <= 1) {
            tower.SafeSetHealthPercent(health);
        } else {
            engine::Log::Error("GridUpgradeManager - save - health " + std::to_string(health) + " of tower " +
                               std::to_string(id) + " is out of range, it stays at full health");
        }
    }
}

} // namespace bridgehold
