/*
 * Opens the cell under a wall and keeps the wall on the cell's platform meanwhile.
 * PlayGridAppearAnimation triggers the animator of the cell closest to the wall and starts
 * HoldOnPlatform, a task that copies the platform's position to the wall once a frame until
 * OpenDuration has passed.
 */
#include "src/grid/GridViewManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "src/grid/GridCell.h"
#include "src/grid/GridExceptions.h"
#include "src/grid/GridManager.h"
#include "src/towers/Tower.h"

namespace bridgehold {
namespace {

// The length of the cell's "Open" clip.
constexpr float OpenDuration = 2.1f;

} // namespace

void GridViewManager::PlayGridAppearAnimation(Tower& tower) {
    if (tower.Type != TowerType::Wall) {
        return;
    }
    if (!GridManager::Initialized()) {
        throw GridException("The grid appear animation needs a GridManager");
    }
    engine::SceneObject& wall = tower.Object();
    engine::SceneObject& cellObject = GridManager::Instance()->GetClosestCell(wall.GetTransform().Position());
    if (auto* animator = cellObject.GetComponentInChildren<engine::Animator>()) {
        animator->SetTrigger("Open");
    }
    const GridCell* cell = cellObject.GetComponent<GridCell>();
    // A cell object without a GridCell, or a cell without a platform, still gets its trigger; only
    // the holding is left out.
    if (engine::SceneObject* platform = cell != nullptr ? cell->Platform() : nullptr) {
        StartTask(HoldOnPlatform(wall.GetRef(), platform->GetRef()));
    }
}

engine::Task GridViewManager::HoldOnPlatform(engine::Ref<engine::SceneObject> wall,
                                             engine::Ref<engine::SceneObject> platform) {
    // The delta is added after the wait, so it is the new frame's. At 0.5 s a frame the wall is
    // placed at 0, 0.5, 1, 1.5 and 2 s, and the loop ends at 2.5.
    for (float elapsed = 0; elapsed < OpenDuration; elapsed += engine::Time::DeltaTime()) {
        engine::SceneObject* held = wall.Get();
        const engine::SceneObject* under = platform.Get();
        // Either object can go away during the wait, so both references are resolved anew each
        // frame.
        if (held == nullptr || held->IsDestroyed() || under == nullptr) {
            co_return;
        }
        held->GetTransform().SetPosition(under->GetTransform().Position());
        co_await engine::NextFrame();
    }
}

} // namespace bridgehold
