#include "src/combat/targeting/AutoTargetingSystem.h"

#include "engine/ecs/World.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/combat/components/TowerEntityComponents.h"
#include "src/combat/targeting/TowerTargets.h"

#include <cstddef>
#include <vector>

namespace bridgehold {

void AutoTargetingSystem::OnCreate(engine::ecs::World& world) {
    m_enemies = &AddQuery(world.CreateQuery().All<EnemyEntity, HealthComponent, Position>());
    m_idleTowers = &AddQuery(
        world.CreateQuery().All<TargetPositionComponent, AttackRangeComponent, Position>().None<HasTargetComponent>());
}

void AutoTargetingSystem::OnStartRunning(engine::ecs::World& world) {
    ClearTowerTargets(world);
    m_endFrameBuffer = &world.EndFrameBuffer();
}

void AutoTargetingSystem::OnUpdate(engine::ecs::World&) {
    m_snapshot.Take(*m_enemies);
    if (m_snapshot.IsEmpty()) {
        return;
    }
    const std::vector<glm::vec3>& positions = m_snapshot.Positions();
    m_idleTowers->ForEach([&](engine::ecs::Entity tower, TargetPositionComponent& targetPosition,
                              const AttackRangeComponent& range, const Position& towerPosition) {
        std::size_t best = 0;
        float bestDistance = DistanceSquared(positions[0], towerPosition.Value);
        for (std::size_t i = 1; i < positions.size(); ++i) {
            const float distance = DistanceSquared(positions[i], towerPosition.Value);
            // Strictly nearer only: on equal distance the earlier enemy stays.
            if (distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        if (range.MaxRange > 0 && bestDistance < range.MaxRange * range.MaxRange) {
            m_endFrameBuffer->Add(tower, HasTargetComponent{m_snapshot.Entities()[best]});
            targetPosition.Value = positions[best];
        }
    });
}

} // namespace bridgehold
