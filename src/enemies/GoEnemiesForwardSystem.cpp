/*
 * Overwrites every enemy's goal once, at creation, and has no update of its own. EnemiesMoveSystem
 * then walks them there until the timer falls below zero and it chooses again.
 */
#include "src/enemies/GoEnemiesForwardSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/ecs/World.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/enemies/EnemiesController.h"
#include "src/presentation/GlobalReferenceManager.h"

namespace bridgehold {

void GoEnemiesForwardSystem::OnCreate(engine::ecs::World& world) {
    // Switched off first, so the early return below leaves it off too.
    SetEnabled(false);
    const engine::SceneObject* crateSpawnPoint =
        GlobalReferenceManager::Initialized() ? GlobalReferenceManager::Instance()->CrateSpwn() : nullptr;
    if (crateSpawnPoint == nullptr) {
        return;  // nowhere to send them
    }
    const glm::vec2 backOfGrid = EnemiesController::GetFloat2(crateSpawnPoint->GetTransform().Position());
    world.CreateQuery().All<EnemiesMoveComponent>().ForEach([&backOfGrid](EnemiesMoveComponent& move) {
        move.TargetPosition = backOfGrid;
        // With the old tower left here, EnemiesTargetingSystem would hand it to an enemy that
        // reached the new goal.
        move.TargetEntity = engine::ecs::Entity::Null();
        move.Timer = ForwardTimer;
    });
}

} // namespace bridgehold
