/*
 * Carries a tower from the finger's touch to its release. PickUp records where the tower came
 * from, takes it off the grid and starts the Drag task, which moves it once per frame through
 * Follow until the finger lifts or the tower is gone. EndDrag then has it sold, merged, swapped or
 * placed and turns the highlights and the range view off. m_isPicked spans the carry and keeps a
 * second pick-up out. For a crate's tower, flags set at pick-up decide at release if it stays
 * inert.
 */
#include "src/drag/TowerDragAndDrop.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "src/camera/CameraManager.h"
#include "src/drag/HighlightManager.h"
#include "src/drag/Shredder.h"
#include "src/drag/StatisticView.h"
#include "src/drag/TowerRangeView.h"
#include "src/economy/OnlineIncomeManager.h"
#include "src/foundation/utilities/BlockAccessManager.h"
#include "src/grid/GridCell.h"
#include "src/grid/GridManager.h"
#include "src/sound/SoundManager.h"
#include "src/towers/Tower.h"
#include "src/towers/TowerManager.h"
#include "src/vibration/VibrationManager.h"

#include <glm/geometric.hpp>

namespace bridgehold {
namespace {

constexpr glm::vec3 Down{0, -1, 0};

bool IsLiving(const Tower* tower) { return tower != nullptr && !tower->IsDestroyed() && !tower->Object().IsDestroyed(); }

HighlightManager* Highlight() {
    const TowerManager* towers = TowerManager::Instance();
    return towers != nullptr ? towers->Highlight() : nullptr;
}

// Matches the very tower object, not its ID, since other cells may hold towers of the same ID.
// Null for a tower that stands on no cell.
GridCell* CellHolding(const GridManager& grid, const Tower& tower) {
    for (GridCell* cell : grid.GetListOfCells()) {
        if (cell->Tower() == &tower) {
            return cell;
        }
    }
    return nullptr;
}

} // namespace

// Null once the tower is destroyed, even while m_isPicked is still set, so callers need no check
// of their own for a dead tower.
Tower* TowerDragAndDrop::CarriedTower() const {
    Tower* tower = m_draggedTower.Get();
    return m_isPicked && IsLiving(tower) ? tower : nullptr;
}

GridCell* TowerDragAndDrop::PickUpCell() const { return CarriedTower() != nullptr ? m_pickUpCell.Get() : nullptr; }

void TowerDragAndDrop::PickUp(const engine::RaycastHit& hit) {
    const engine::SceneObject* object = hit.Object();
    Tower* tower = object != nullptr ? object->GetComponent<Tower>() : nullptr;
    if (m_isPicked || !IsLiving(tower)) {
        return;
    }
    m_draggedTower = engine::RefTo(*tower);
    m_pickUpPosition = tower->GetTransform().Position();
    m_isPicked = true;
    // The crate's flags belong to this pick-up alone: left over from an earlier one, they would
    // leave the next tower inert on the grid.
    m_shouldBeMerged = false;
    m_disableAtDrop = false;
    m_isPickedFromCrate = false;
    m_finger.reset();
    if (engine::Input::HasCurrent()) {
        // The last finger in the list is taken as the carrying one. With no finger m_finger stays
        // empty and Drag ends on its first pass.
        if (const std::vector<engine::Finger> fingers = engine::Input::Current().Fingers(); !fingers.empty()) {
            m_finger = CarryingFinger{fingers.back().index, fingers.back().downTime};
        }
    }

    HighlightManager* highlight = Highlight();
    const int mergeable = highlight != nullptr ? highlight->HighlightMergeable(*tower, true) : 0;
    GridManager* grid = GridManager::Instance();
    m_pickUpCell = {};
    if (grid != nullptr) {
        // The cell has to be looked up before the tower is removed from the grid, because
        // afterwards it could no longer be found by its tower.
        if (GridCell* cell = CellHolding(*grid, *tower)) {
            m_pickUpCell = engine::RefTo(*cell);
        }
        grid->RemoveFromGridIfIsSnapped(tower->Object());
    }
    if (m_towerFromCrate.Get() == tower) {
        m_isPickedFromCrate = true;
        // With a free cell the crate tower counts as taken from the moment it is lifted. On a full
        // grid the decision waits for the drop: 2 matching towers set m_shouldBeMerged, 0 set
        // m_disableAtDrop.
        if (grid != nullptr && grid->GetEmptyCellOrNull() != nullptr) {
            SettleCrate();
        } else if (mergeable > 0) {
            m_shouldBeMerged = true;
        } else {
            m_disableAtDrop = true;
        }
    }

    if (StatisticView* view = stats.Get()) {
        view->ShowStats(*tower);
    }
    tower->DisableChild();
    if (TowerRangeView* range = m_rangeView.Get()) {
        range->Play(*tower);
    }
    if (OnlineIncomeManager* income = OnlineIncomeManager::Instance()) {
        income->SaveOldGold();
    }
    // Started last, as the first pass of Drag relies on the picked flag, the tower and the finger
    // set above.
    StartTask(Drag());
}

engine::Task TowerDragAndDrop::Drag() {
    for (;;) {
        Tower* tower = m_draggedTower.Get();
        if (!m_isPicked || !IsLiving(tower) || !IsFingerDown()) {
            // A tower destroyed while carried is passed on as null, which clears the state without
            // placing anything.
            EndDrag(IsLiving(tower) ? tower : nullptr);
            co_return;
        }
        Follow(*tower);
        co_await engine::NextFrame();
    }
}

// The same finger, not only one with the same index: lifted and put down again between two
// frames, it has let the tower go.
bool TowerDragAndDrop::IsFingerDown() const {
    if (!m_finger || !engine::Input::HasCurrent()) {
        return false;
    }
    const engine::Finger* finger = engine::Input::Current().FindFinger(m_finger->index);
    return finger != nullptr && finger->downTime == m_finger->downTime;
}

// Drag calls this only after IsFingerDown, so m_finger holds a value here.
void TowerDragAndDrop::Follow(Tower& tower) {
    // The rig's main camera, wherever a glide has taken it this frame.
    const engine::Camera* camera = CameraManager::LiveMainCamera();
    const engine::Finger* finger = engine::Input::Current().FindFinger(m_finger->index);
    if (camera == nullptr || finger == nullptr) {
        return;
    }
    // Layers in m_towerLayersMask are left out, so colliders on them do not stop the ray on its
    // way to the ground.
    const std::optional<engine::RaycastHit> ground = engine::Physics::Raycast(
        camera->ScreenPointToRay(finger->screenPosition), FingerRayLength, engine::Physics::kAllLayers & ~m_towerLayersMask);
    // Off the battlefield (the sky, past the banks) the tower waits where it was.
    if (!ground) {
        return;
    }
    engine::Transform& transform = tower.GetTransform();
    const std::optional<engine::RaycastHit> surface =
        engine::Physics::Raycast(engine::Ray(transform.Position(), Down), SurfaceRayLength);
    const float surfaceHeight = surface ? surface->point.y : 0.0f;
    transform.SetPosition({ground->point.x, ground->point.y + surfaceHeight + m_distanceFromGround, ground->point.z});
}

// ShredRequest and Drop reset the carry state themselves; only the branch without a tower does it
// here. Highlights and range view are cleared afterwards on each path.
void TowerDragAndDrop::EndDrag(Tower* tower) {
    if (tower != nullptr) {
        if (BlockAccessManager::Instance().CanShredTowers() && IsOverShredder(*tower)) {
            ShredRequest(*tower);
        } else {
            Drop(*tower);
        }
    } else {
        m_isPicked = false;
        m_isPickedFromCrate = false;
        HideStats();
    }
    if (HighlightManager* highlight = Highlight()) {
        highlight->ResetHighlightMergeable();
    }
    if (TowerRangeView* range = m_rangeView.Get()) {
        range->Stop();
    }
}

bool TowerDragAndDrop::IsOverShredder(const Tower& tower) const {
    const Shredder* shredder = m_shredder.Get();
    if (shredder == nullptr) {
        return false;
    }
    const std::optional<engine::RaycastHit> below =
        engine::Physics::Raycast(engine::Ray(tower.GetTransform().Position(), Down), SurfaceRayLength);
    // Only the first thing hit under the tower counts: another object lying over the shredder
    // hides it.
    return below && below->Object() == &shredder->Object();
}

void TowerDragAndDrop::ShredRequest(Tower& tower) {
    // m_shredder is set here, since IsOverShredder has just found it.
    const bool shredded = m_shredder->Shred(tower, m_isPickedFromCrate);
    m_isPicked = false;
    if (m_isPickedFromCrate) {
        m_isPickedFromCrate = false;
        // A refused crate tower is still the crate's: it stays in the crate until placed.
        if (shredded) {
            SettleCrate();
        } else {
            // Shred has already switched the refused tower back on, so the flags must be applied
            // after it.
            ApplyCrateFlags(tower);
        }
    }
    m_disableAtDrop = false;
    m_shouldBeMerged = false;
    HideStats();
}

void TowerDragAndDrop::Drop(Tower& tower) {
    GridManager* grid = GridManager::Instance();
    // A cell may have come free during the drag. The tower then counts as taken, and both flags
    // are cleared so that ApplyCrateFlags leaves it active.
    if (m_isPickedFromCrate && grid != nullptr && grid->GetEmptyCellOrNull() != nullptr) {
        SettleCrate();
        m_shouldBeMerged = false;
        m_disableAtDrop = false;
    }
    const glm::vec3 position = tower.GetTransform().Position();
    Tower* other = grid != nullptr && grid->GetCellsCount() > 0 ? grid->GetTowerOnClosestCell(position) : nullptr;
    bool merged = false;
    if (other != nullptr && glm::distance(other->GetTransform().Position(), position) <= m_minDistanceToMerge) {
        Tower* next = TowerManager::Instance() != nullptr ? TowerManager::Instance()->MergeTower(tower, *other) : nullptr;
        if (next != nullptr) {
            grid->RemoveFromGrid(position);
            grid->SnapToGrid(*next, position, false);
            Vibrate(engine::HapticPreset::LightImpact);
            PlaySound(Sound::TowerMerge);
            if (m_shouldBeMerged) {
                SettleCrate();
                m_shouldBeMerged = false;
            }
            merged = true;
        } else {
            // No merge, so the two swap: the other tower leaves its cell and is sent to the
            // carried tower's pick-up position before Place snaps the carried one.
            grid->RemoveFromGridIfIsSnapped(other->Object());
            grid->SnapToGrid(*other, m_pickUpPosition, true);
        }
    }
    // A merged tower is not placed: its merge clip takes it away.
    if (!merged) {
        Place(tower);
    }
    // Runs after Place, whose EnableChild would otherwise undo it. After a merge m_shouldBeMerged
    // is already false.
    ApplyCrateFlags(tower);
    HideStats();
    m_isPickedFromCrate = false;
    m_isPicked = false;
}

void TowerDragAndDrop::Place(Tower& tower) {
    tower.EnableChild();
    if (GridManager* grid = GridManager::Instance()) {
        grid->SnapToGrid(tower, true);
    }
    Vibrate(engine::HapticPreset::Selection);
}

void TowerDragAndDrop::ApplyCrateFlags(Tower& tower) {
    if (m_shouldBeMerged) {
        tower.DisableChild();
    }
    if (m_disableAtDrop) {
        tower.DisableChild();
        m_disableAtDrop = false;
    }
}

// Once per crate: the pick-up and the drop may both find the tower a free cell.
void TowerDragAndDrop::SettleCrate() {
    if (!m_towerFromCrate.IsAlive()) {
        return;
    }
    // Cleared before the event goes out, so a second call, even one made by a listener, finds no
    // live crate tower and returns.
    m_towerFromCrate = {};
    OnCrateTowerSettled.Invoke();
}

void TowerDragAndDrop::HideStats() {
    if (StatisticView* view = stats.Get()) {
        view->HideStats();
    }
}

void TowerDragAndDrop::OnWaveLost() {
    // Only a tower still in the hand: the one dropped last may stand on the grid by now, and
    // the grid brought back from the save point decides about those.
    if (Tower* carried = CarriedTower()) {
        carried->DestroyThis();
    }
    // Drag sees m_isPicked cleared on its next pass and goes through EndDrag, which turns off the
    // highlights and the range view.
    m_isPickedFromCrate = false;
    m_isPicked = false;
    HideStats();
}

} // namespace bridgehold
