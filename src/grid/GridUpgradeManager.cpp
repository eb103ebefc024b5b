#include "src/grid/GridUpgradeManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "src/grid/GridCell.h"
#include "src/grid/GridExceptions.h"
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
        levels.push_back(std::max(cell->Level(), GridCell::LockedCode) + 1);
    }
    return levels;
}

void GridUpgradeManager::UpdateUpgrades(bool withVisuals) {
    for (GridCell* cell : GridCells()) {
        cell->UpdateUpgrades(withVisuals);
    }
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
    const bool tooLong = levels->size() > cells.size();
    const bool negative = std::any_of(levels->begin(), levels->end(), [](int level) { return level < 0; });
    if (tooLong || negative) {
        engine::Log::Error("GridUpgradeManager - error of loading grid levels t:" + std::to_string(cells.size()) +
                           "/l:" + std::to_string(levels->size()) + (negative ? " with a level below 0" : ""));
        return;
    }
    for (std::size_t i = 0; i < levels->size(); ++i) {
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
    if (objectsOnGrid->size() != cells.size() || towersHealth->size() != cells.size()) {
        engine::Log::Error("GridUpgradeManager - error of loading saves t:" + std::to_string(cells.size()) +
                           "/o:" + std::to_string(objectsOnGrid->size()) + "/h:" + std::to_string(towersHealth->size()));
        return;
    }
    if (std::none_of(cells.begin(), cells.end(), [](const GridCell* cell) { return cell->Unlocked(); })) {
        throw GridException("Grid cells not initialize before towers save loaded");
    }
    if (TowerManager::NotInitialized() || GridManager::NotInitialized()) {
        throw GridException("Saved towers need a TowerManager and a GridManager to be restored");
    }
    TowerManager& towers = *TowerManager::Instance();
    GridManager& grid = *GridManager::Instance();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        GridCell& cell = *cells[i];
        cell.DestoryTower();
        const int id = (*objectsOnGrid)[i];
        if (id == -1) {
            continue;
        }
        if (!cell.Unlocked()) {
            engine::Log::Warning("GridUpgradeManager - save - try to load tower on locked grid");
            continue;
        }
        if (towers.GetTemplate(id) == nullptr) {
            engine::Log::Error("GridUpgradeManager - save - no tower template for id " + std::to_string(id));
            continue;
        }
        Tower& tower = towers.InstantiateTower(id, true);
        grid.SnapToGrid(tower, PositionOf(cell), false);
        const float health = (*towersHealth)[i];
        if (health > 0 && health <= 1) {
            tower.SafeSetHealthPercent(health);
        } else {
            engine::Log::Error("GridUpgradeManager - save - health " + std::to_string(health) + " of tower " +
                               std::to_string(id) + " is out of range, it stays at full health");
        }
    }
}

} // namespace bridgehold
