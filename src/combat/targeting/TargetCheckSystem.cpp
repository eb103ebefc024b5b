/*
 * Two passes collect target removals in one command buffer, which is played back after both so
 * that neither changes the entities it walks. The first judges attacking enemies by the tower in
 * their move component, the second asks of every held target whether it still has health.
 */
#include "src/combat/targeting/TargetCheckSystem.h"

#include "engine/ecs/World.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"

#include <cmath>

namespace bridgehold {

void TargetCheckSystem::OnCreate(engine::ecs::World& world) {
    m_attackingEnemies = &AddQuery(world.CreateQuery()
                                       .All<EnemyEntity, HasTargetComponent, Position, EnemiesMoveComponent, DistanceComponent>());
    m_targeting = &AddQuery(world.CreateQuery().All<HasTargetComponent>());
}

void TargetCheckSystem::OnUpdate(engine::ecs::World& world) {
    m_attackingEnemies->ForEach([&](engine::ecs::Entity enemy, const Position& position, const EnemiesMoveComponent& move,
                                    const DistanceComponent& reach) {
        // Tested before the distance, so a switched-off tower is dropped however near it is.
        if (world.Has<engine::ecs::Disabled>(move.TargetEntity)) {
            m_removals.Remove<HasTargetComponent>(enemy);
        } else if (const Position* tower = world.TryGet<Position>(move.TargetEntity)) {
            // Reach is measured as a taxicab distance on the ground, like the lane grid the enemy walks.
            const float distance = std::abs(tower->Value.x - position.Value.x) + std::abs(tower->Value.z - position.Value.z);
            // A tower 3 across and 4 along is 7 away here, not 5, so a reach of 6 loses it and a
            // reach of 7 keeps it.
            if (distance > reach.Value) {
                m_removals.Remove<HasTargetComponent>(enemy);
            }
        }
    });
    m_targeting->ForEach([&](engine::ecs::Entity entity, const HasTargetComponent& target) {
        // An enemy already queued by the first pass can be queued here a second time.
        if (!world.Has<HealthComponent>(target.Target)) {
            m_removals.Remove<HasTargetComponent>(entity);
        }
    });
    m_removals.Playback(world);
}

} // namespace bridgehold
