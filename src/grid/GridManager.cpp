/*
 * Keeps the unlocked cells sorted by position and answers questions about them by walking that
 * order, so the first match is the frontmost one. Most queries go through GetListOfCells, which
 * skips cells that are gone; the enemy queries walk the refs directly and stop early where they
 * can. Towers come onto the grid through SnapToGrid and leave by pick-up, destruction or the
 * dissolving of the whole grid. Cells do the holding themselves, so nothing here caches which
 * tower stands where.
 */
#include "src/grid/GridManager.h"

#include "engine/animation/HighlightAnimation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "src/grid/GridCell.h"
#include "src/grid/GridExceptions.h"
#include "src/grid/GridSignals.h"
#include "src/grid/GridUpgradeManager.h"
#include "src/towers/Tower.h"
#include "src/towers/TowerSignals.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace bridgehold {
namespace {

glm::vec3 PositionOf(const engine::SceneObject& object) {
    return object.GetTransform().Position();
}

// The tower on a kept cell that is still there, if any.
const Tower* TowerOn(const engine::Ref<GridCell>& kept) {
    const GridCell* cell = kept.Get();
    return cell != nullptr && !cell->IsDestroyed() ? cell->Tower() : nullptr;
}

} // namespace

void GridManager::SetCrateSpawnPoint(engine::SceneObject& crateSpawnPoint) {
    m_crateSpawnPoint = crateSpawnPoint.GetRef();
}

void GridManager::AddCell(GridCell& cell) {
    m_avaliableCells.push_back(engine::RefTo(cell));
    // Dead refs must go before the sort, because its comparison dereferences both sides.
    std::erase_if(m_avaliableCells, [](const engine::Ref<GridCell>& kept) { return !kept.IsAlive(); });
    // Stable, so cells on the same spot keep the order they were added in.
    std::stable_sort(m_avaliableCells.begin(), m_avaliableCells.end(),
                     [](const engine::Ref<GridCell>& a, const engine::Ref<GridCell>& b) {
                         const glm::vec3 pa = PositionOf(a->Cell());
                         const glm::vec3 pb = PositionOf(b->Cell());
                         // Smaller z comes first, then smaller x: cells at (x 2, z 0), (x 1, z 3)
                         // and (x 0, z 0) end up as (0, 0), (2, 0), (1, 3).
                         return pa.z < pb.z || (pa.z == pb.z && pa.x < pb.x);
                     });
}

void GridManager::RemoveCell(const GridCell& cell) {
    std::erase_if(m_avaliableCells, [&cell](const engine::Ref<GridCell>& kept) { return kept.Get() == &cell; });
}

// Builds a fresh list on each call, so a caller can lock or remove cells while walking it without
// disturbing its own loop. The pointers are meant for immediate use, not for keeping across
// frames.
std::vector<GridCell*> GridManager::GetListOfCells() const {
    std::vector<GridCell*> cells;
    for (const engine::Ref<GridCell>& kept : m_avaliableCells) {
        GridCell* cell = kept.Get();
        if (cell != nullptr && !cell->IsDestroyed()) {
            cells.push_back(cell);
        }
    }
    return cells;
}

int GridManager::GetObjectsCount() const {
    const std::vector<GridCell*> cells = GetListOfCells();
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](const GridCell* cell) { return cell->IsNotEmpty(); }));
}

std::vector<Tower*> GridManager::GetListOfTowers() const {
    std::vector<Tower*> towers;
    for (const GridCell* cell : GetListOfCells()) {
        if (Tower* tower = cell->Tower()) {
            towers.push_back(tower);
        }
    }
    return towers;
}

std::vector<engine::SceneObject*> GridManager::GetListOfObjects() const {
    std::vector<engine::SceneObject*> objects;
    for (const Tower* tower : GetListOfTowers()) {
        objects.push_back(&tower->Object());
    }
    return objects;
}

// Occupied and empty cells compete alike, and of equally distant cells the earlier in grid order
// wins. It returns a reference, so an empty grid has to throw.
GridCell& GridManager::ClosestCell(const glm::vec3& position) const {
    GridCell* closest = nullptr;
    float closestDistance = 0;
    for (GridCell* cell : GetListOfCells()) {
        const float distance = glm::distance(position, PositionOf(cell->Cell()));
        if (closest == nullptr || distance < closestDistance) {
            closest = cell;
            closestDistance = distance;
        }
    }
    if (closest == nullptr) {
        throw GridException("No grid cell is unlocked, so none is closest");
    }
    return *closest;
}

engine::SceneObject& GridManager::GetClosestCell(const glm::vec3& position) const {
    return ClosestCell(position).Cell();
}

Tower* GridManager::GetTowerOnClosestCell(const glm::vec3& position) const {
    return ClosestCell(position).Tower();
}

engine::SceneObject* GridManager::GetEmptyCellOrNull() const {
    for (GridCell* cell : GetListOfCells()) {
        if (cell->IsEmpty()) {
            return &cell->Cell();
        }
    }
    return nullptr;
}

const EnemyGoals::Goal* EnemyGoals::Nearest(const glm::vec3& enemyPosition, float elipsePrescaler) const {
    const Goal* nearest = nullptr;
    float nearestDistance = 0;
    for (std::size_t i = 0; i < m_count; ++i) {
        glm::vec3 offset = enemyPosition - m_goals[i].position;
        // Scales only the z part, which stretches or squeezes the circle of equal distance into an
        // ellipse. With a prescaler of 0.5, a tower 1 aside and 4 along measures about 2.24 and
        // beats one 3 aside and 0 along, though it is really farther away.
        offset.z *= elipsePrescaler;
        const float distance = glm::length(offset);
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = &m_goals[i];
            nearestDistance = distance;
        }
    }
    return nearest;
}

EnemyGoals GridManager::GetGoalsForEnemies() const {
    EnemyGoals goals;
    for (const engine::Ref<GridCell>& kept : m_avaliableCells) {
        // Add does not check its bounds, so this test must come before it. Empty cells use up no
        // place: the limit counts towers, not cells walked.
        if (goals.IsFull()) {
            break;
        }
        if (const Tower* tower = TowerOn(kept)) {
            goals.Add({&tower->Object(), tower->GetChildEntity(), PositionOf(tower->Object())});
        }
    }
    return goals;
}

engine::SceneObject* GridManager::GetTargetForEnemies(const glm::vec3& enemyPosition, float elipsePrescaler) const {
    const EnemyGoals goals = GetGoalsForEnemies();
    const EnemyGoals::Goal* nearest = goals.Nearest(enemyPosition, elipsePrescaler);
    return nearest != nullptr ? nearest->tower : nullptr;
}

// Matches by object identity over all the kept cells, not just the enemies' candidates, and gives
// the null entity for a tower that stands on none.
engine::ecs::Entity GridManager::GetChildEntityOfTower(const engine::SceneObject& towerObject) const {
    for (const engine::Ref<GridCell>& kept : m_avaliableCells) {
        const Tower* tower = TowerOn(kept);
        if (tower != nullptr && &tower->Object() == &towerObject) {
            return tower->GetChildEntity();
        }
    }
    return engine::ecs::Entity::Null();
}

bool GridManager::RemoveFromGridIfIsSnapped(const engine::SceneObject& towerObject) {
    for (GridCell* cell : GetListOfCells()) {
        const Tower* tower = cell->Tower();
        if (tower != nullptr && &tower->Object() == &towerObject) {
            cell->PickUpObject();
            return true;
        }
    }
    return false;
}

// Acts on the nearest cell whether or not it holds a tower; the tower's own position is not
// consulted.
void GridManager::RemoveFromGrid(const glm::vec3& position) {
    ClosestCell(position).PickUpObject();
}

void GridManager::SnapToGrid(Tower& tower, const glm::vec3& position, bool withAnimation) {
    GridCell* free = nullptr;
    float freeDistance = 0;
    for (GridCell* cell : GetListOfCells()) {
        if (!cell->IsEmpty()) {
            continue;
        }
        const float distance = glm::distance(position, PositionOf(cell->Cell()));
        if (free == nullptr || distance < freeDistance) {
            free = cell;
            freeDistance = distance;
        }
    }
    engine::SceneObject& towerObject = tower.Object();
    if (free == nullptr) {
        const engine::SceneObject* crateSpawnPoint = m_crateSpawnPoint.Get();
        if (crateSpawnPoint == nullptr) {
            throw GridException("Every grid cell is taken and there is no crate spawn point to put the tower on");
        }
        // No cell takes the tower here, so grid queries will not find it, and the move is gradual
        // whatever withAnimation says.
        StartTask(SnapMovement(towerObject.GetRef(), PositionOf(*crateSpawnPoint)));
        return;
    }
    // The cell is taken before the movement starts, so another tower snapped during the animation
    // already sees it as occupied and looks elsewhere.
    free->SetObject(&towerObject);
    const glm::vec3 target = PositionOf(free->Cell());
    if (withAnimation) {
        StartTask(SnapMovement(towerObject.GetRef(), target));
    } else {
        towerObject.GetTransform().SetPosition(target);
    }
}

void GridManager::SnapToGrid(Tower& tower, bool withAnimation) {
    SnapToGrid(tower, PositionOf(tower.Object()), withAnimation);
}

// Takes its arguments by value because the coroutine outlives the call that started it. The ref
// lets each frame notice that the object has gone and end the movement quietly.
engine::Task GridManager::SnapMovement(engine::Ref<engine::SceneObject> object, glm::vec3 target) {
    const engine::SceneObject* atStart = object.Get();
    if (atStart == nullptr) {
        co_return;
    }
    const glm::vec3 start = PositionOf(*atStart);
    float progress = 0;
    while (progress <= 1) {
        engine::SceneObject* moved = object.Get();
        if (moved == nullptr || moved->IsDestroyed()) {
            co_return;
        }
        progress += engine::Time::DeltaTime() / m_snapTime;
        // The clamp makes the last step land exactly on the target. With a snap time of 0.25 and
        // frames of 0.1 seconds, progress runs 0.4, 0.8, 1.2; the last is placed as 1 and ends the
        // loop.
        moved->GetTransform().SetPosition(glm::mix(start, target, glm::clamp(progress, 0.0f, 1.0f)));
        co_await engine::NextFrame();
    }
}

bool GridManager::AreDefencesDestroyed() const {
    // A grid with no unlocked cells also counts as destroyed, since it holds no objects.
    return GetObjectsCount() == 0;
}

void GridManager::DissolveAllObjectOnGrid() {
    // The list is taken anew each round, and the loop ends only because DissolveAndLock takes the
    // cell out of it. A change that left a locked cell in the list would make this run forever.
    for (std::vector<GridCell*> cells = GetListOfCells(); !cells.empty(); cells = GetListOfCells()) {
        GridCell& first = *cells.front();
        // Fetched before the cell is locked, while the cell can still name its tower.
        Tower* tower = first.Tower();
        first.DissolveAndLock();
        if (tower != nullptr) {
            tower->Dissolve(m_dissolveDuration, m_easeType);
        }
    }
    // Runs after the loop, as cells added during it would be dissolved as well.
    if (GridUpgradeManager* upgrades = GridUpgradeManager::Instance()) {
        upgrades->AddFreeCellsToGrid();
    }
}

void GridManager::OnAwake() {
    // Towers reported by this signal are always treated as standing on the grid, so
    // OnTowerDestroyedOnGrid follows.
    ListenWhileRegistered(TowerSignals::OfThisGame().OnGridTowerDestroyed,
                          [this](const Tower& tower) { OnTowerDestory(tower, true); });
}

void GridManager::OnTowerDestory(const Tower& tower, bool isOnGrid) {
    const std::vector<GridCell*> cells = GetListOfCells();
    // A tower that no cell holds is no error: the cell clean-up is skipped and the signals below
    // still go out. The cell is freed before them, so listeners that count the defences no longer
    // find this tower.
    const auto holder = std::find_if(cells.rbegin(), cells.rend(), [&tower](const GridCell* cell) { return cell->Tower() == &tower; });
    if (holder != cells.rend()) {
        (*holder)->HideRepairLabel();
        (*holder)->PickUpObject();
        if (engine::HighlightAnimation* highlight = (*holder)->Highlight()) {
            highlight->Stop();
        }
    }
    // The trickle between waves must not keep the pace of a defence that is gone.
    GridSignals::OfThisGame().OnDefenceChanged.Invoke();
    if (isOnGrid) {
        OnTowerDestroyedOnGrid.Invoke();
    }
}

} // namespace bridgehold
