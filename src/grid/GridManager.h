#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ecs/Entity.h"
#include "engine/tween/Ease.h"
#include "src/foundation/lifecycle/SceneSingleton.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstddef>
#include <vector>

namespace engine {
class SceneObject;
}

namespace bridgehold {

class GridCell;
class Tower;

// The towers an enemy chooses its goal among, and where they stand, taken at one moment. A pass
// over many enemies takes them once and may then choose on worker threads: the scene objects'
// positions are worked out lazily, so they are read here, before the pass, and never during it.
class EnemyGoals {
public:
    struct Goal {
        engine::SceneObject* tower = nullptr;
        engine::ecs::Entity childEntity;
        glm::vec3 position{0.0f};
    };
    static constexpr std::size_t Candidates = 5;

    void Add(const Goal& goal) { m_goals[m_count++] = goal; }
    bool IsFull() const { return m_count == Candidates; }
    // The nearest goal, distances along the bridge (z) counting elipsePrescaler times; null
    // when there is no tower. Of equally near goals the first wins.
    const Goal* Nearest(const glm::vec3& enemyPosition, float elipsePrescaler) const;

private:
    std::array<Goal, Candidates> m_goals{};
    std::size_t m_count = 0;
};

// The unlocked cells in front-to-back order, and the spatial questions the rest of the game asks
// about them: nearest cells, free cells, what enemies should attack, whether any defence is left.
// Only unlocked cells take part in any of it.
class GridManager : public SceneSingleton<GridManager> {
public:
    // A tower standing on the grid was destroyed and its cell is free. The gameplay manager sits
    // above the grid and answers it by checking whether any defence is left.
    engine::Event<> OnTowerDestroyedOnGrid;

    // Where towers go when no cell is free: the crate drop point behind the grid.
    void SetCrateSpawnPoint(engine::SceneObject& crateSpawnPoint);

    float DissolveDuration() const { return m_dissolveDuration; }
    engine::Ease DissolveEase() const { return m_easeType; }

    void AddCell(GridCell& cell);
    void RemoveCell(const GridCell& cell);
    int GetCellsCount() const { return static_cast<int>(GetListOfCells().size()); }
    int GetObjectsCount() const;
    // In cell order: front row first, each row from left to right.
    std::vector<GridCell*> GetListOfCells() const;
    std::vector<Tower*> GetListOfTowers() const;
    std::vector<engine::SceneObject*> GetListOfObjects() const;

    // Both throw GridException while no cell is unlocked.
    engine::SceneObject& GetClosestCell(const glm::vec3& position) const;
    Tower* GetTowerOnClosestCell(const glm::vec3& position) const;
    engine::SceneObject* GetEmptyCellOrNull() const;
    // Distances along the bridge (z) count only elipsePrescaler times, and only the first five
    // occupied cells are candidates, so enemies go for the front of the defence.
    engine::SceneObject* GetTargetForEnemies(const glm::vec3& enemyPosition, float elipsePrescaler) const;
    // The candidates GetTargetForEnemies weighs, for many enemies to choose among at once.
    EnemyGoals GetGoalsForEnemies() const;
    engine::ecs::Entity GetChildEntityOfTower(const engine::SceneObject& towerObject) const;

    bool RemoveFromGridIfIsSnapped(const engine::SceneObject& towerObject);
    // GridException while no cell is unlocked.
    void RemoveFromGrid(const glm::vec3& position);
    // Onto the free cell nearest to `position`, or, with every cell taken, off the grid to the
    // crate spawn point (GridException if the scene has none).
    void SnapToGrid(Tower& tower, const glm::vec3& position, bool withAnimation);
    void SnapToGrid(Tower& tower, bool withAnimation);

    bool AreDefencesDestroyed() const;
    // Locks every cell, dissolving its tower, and opens the free cells again: a new run's grid.
    void DissolveAllObjectOnGrid();
    void OnTowerDestory(const Tower& tower, bool isOnGrid);

protected:
    // Hears of the grid's towers that the tower manager destroys.
    void OnAwake() override;

private:
    GridCell& ClosestCell(const glm::vec3& position) const;
    engine::Task SnapMovement(engine::Ref<engine::SceneObject> object, glm::vec3 target);

    float m_snapTime = 0.25f;
    // Refs, so that a cell destroyed with its scene drops out instead of dangling.
    std::vector<engine::Ref<GridCell>> m_avaliableCells;
    float m_dissolveDuration = 2;
    engine::Ease m_easeType = engine::Ease::OutQuad;
    engine::Ref<engine::SceneObject> m_crateSpawnPoint;
};

} // namespace bridgehold
