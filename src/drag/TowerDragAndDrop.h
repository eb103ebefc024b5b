#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>

namespace engine {
struct RaycastHit;
}

namespace bridgehold {

class GridCell;
class Shredder;
class StatisticView;
class Tower;
class TowerRangeView;

// The player's hand on the defence. A finger down on a tower picks it up; the tower follows that
// finger above the battlefield, and when the finger lifts it merges with an equal tower, swaps
// with another, takes the nearest free cell, or goes into the shredder for gold. Whatever
// happens, a released tower ends on a cell, merged, swapped, shredded or back where it was.
class TowerDragAndDrop : public engine::Component {
public:
    static constexpr float FingerRayLength = 100;
    static constexpr float SurfaceRayLength = 20;

    // ---- Scene set-up.
    // The towers' layers: the finger looks through every tower for the ground beneath.
    std::uint32_t m_towerLayersMask = 0;
    float m_minDistanceToMerge = 3.6f;
    float m_distanceFromGround = 0.6f;
    engine::Ref<Shredder> m_shredder;
    engine::Ref<StatisticView> stats;
    engine::Ref<TowerRangeView> m_rangeView;

    // The crate's side: which tower lies in the crate, and word that it has found its place (on
    // the grid, merged or shredded), so a new crate may come.
    void SetTowerFromCrate(engine::Ref<Tower> tower) { m_towerFromCrate = std::move(tower); }
    engine::Event<> OnCrateTowerSettled;

    // Called on a finger down that hit a tower. The finger that went down last carries it.
    void PickUp(const engine::RaycastHit& hit);

    bool IsActive() const { return m_isPicked; }
    bool IsPickedFromCrate() const { return m_isPickedFromCrate; }
    // The tower being carried, or none.
    Tower* CarriedTower() const;
    // The cell the carried tower was lifted from; none for a tower that came from off the grid.
    GridCell* PickUpCell() const;

    // A lost wave: the tower still in the hand goes, as the save point brings the grid back.
    void OnWaveLost();

private:
    struct CarryingFinger {
        int index = 0;
        double downTime = 0;
    };

    engine::Task Drag();
    bool IsFingerDown() const;
    void Follow(Tower& tower);
    void EndDrag(Tower* tower);
    bool IsOverShredder(const Tower& tower) const;
    void ShredRequest(Tower& tower);
    void Drop(Tower& tower);
    void Place(Tower& tower);
    // Switches the crate's tower off again when it must stay in the crate.
    void ApplyCrateFlags(Tower& tower);
    void SettleCrate();
    void HideStats();

    engine::Ref<Tower> m_draggedTower;
    glm::vec3 m_pickUpPosition{0.0f};
    engine::Ref<GridCell> m_pickUpCell;
    std::optional<CarryingFinger> m_finger;
    engine::Ref<Tower> m_towerFromCrate;
    bool m_isPicked = false;
    bool m_shouldBeMerged = false;
    bool m_disableAtDrop = false;
    bool m_isPickedFromCrate = false;
};

} // namespace bridgehold
