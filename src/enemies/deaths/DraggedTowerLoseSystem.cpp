/*
 * Waits out a start delay, then measures every moving enemy against the crate spawn point each
 * frame and raises the event if one is near. Without the reference manager or the spawn point the
 * test is skipped, but the timer still runs.
 */
#include "src/enemies/deaths/DraggedTowerLoseSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/combat/targeting/EnemySnapshot.h"
#include "src/presentation/GlobalReferenceManager.h"

namespace bridgehold {

void DraggedTowerLoseSystem::OnCreate(engine::ecs::World& world) {
    m_enemies = world.CreateQuery().All<EnemyEntity, EnemiesMoveComponent, Position>();
}

void DraggedTowerLoseSystem::OnUpdate(engine::ecs::World&) {
    // Never reset: once the first second is over, the test runs in every frame.
    if (m_timer < 0 && GlobalReferenceManager::Initialized()) {
        if (const engine::SceneObject* crateSpawnPoint = GlobalReferenceManager::Instance()->CrateSpwn()) {
            if (AnyEnemyNear(crateSpawnPoint->GetTransform().Position())) {
                OnEnemyBehindGrid.Invoke();
            }
        }
    }
    // Counted down after the test, so the frame that takes the timer below 0 is not itself tested;
    // the next one is.
    m_timer -= engine::Time::DeltaTime();
}

bool DraggedTowerLoseSystem::AnyEnemyNear(const glm::vec3& point) {
    bool near = false;
    m_enemies->ForEach([&](const Position& position) {
        // Squares are compared to spare the root: the limit is 36, and an enemy exactly 6 away is
        // not near. Once one is found, the distances of the rest are not computed.
        near = near || DistanceSquared(position.Value, point) < LoseDistance * LoseDistance;
    });
    return near;
}

} // namespace bridgehold
