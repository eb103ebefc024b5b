/*
 * Compares each enemy's distance to its current goal with its reach and queues a target for those
 * close enough. Enemies that already have a target are filtered out by the query.
 */
#include "src/enemies/EnemiesTargetingSystem.h"

#include "engine/ecs/World.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/enemies/EnemiesController.h"
#include "src/foundation/utilities/Norms.h"

namespace bridgehold {

void EnemiesTargetingSystem::OnCreate(engine::ecs::World& world) {
    m_enemies = &AddQuery(world.CreateQuery()
                              .All<EnemyEntity, Position, EnemiesMoveComponent, DistanceComponent>()
                              .None<HasTargetComponent>());
}

void EnemiesTargetingSystem::OnUpdate(engine::ecs::World& world) {
    engine::ecs::CommandBuffer& endOfFrame = world.EndFrameBuffer();
    m_enemies->ForEachParallel([&endOfFrame](engine::ecs::Entity enemy, const Position& position,
                                             const EnemiesMoveComponent& move, const DistanceComponent& reach) {
        // An offset of (1, 2) measures 3, so a reach of 3 is not enough. A goal still at the
        // infinite InitPosition never passes.
        if (Norms::Taxi2D(move.TargetPosition - EnemiesController::GetFloat2(position.Value)) < reach.Value) {
            // Adding a component changes the structure being iterated, so it is queued rather than
            // done here.
            endOfFrame.Add(enemy, HasTargetComponent{move.TargetEntity});
        }
    });
}

} // namespace bridgehold
