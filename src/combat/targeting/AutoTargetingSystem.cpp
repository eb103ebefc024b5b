/*
 * Each update copies the living enemies into one snapshot, then lets every tower without a target
 * search it for the nearest enemy in range. The z extent of the whole crowd turns away distant
 * towers before any per-enemy work, and a z band around the tower skips the enemies outside it.
 * The choice is written in two ways: the target component through the end-of-frame buffer fetched
 * in OnStartRunning, the position directly.
 */
#include "src/combat/targeting/AutoTargetingSystem.h"

#include "engine/ecs/World.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/combat/components/TowerEntityComponents.h"
#include "src/combat/targeting/TowerTargets.h"

#include <algorithm>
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
    float nearestZ = positions[0].z;
    float furthestZ = positions[0].z;
    for (const glm::vec3& position : positions) {
        nearestZ = std::min(nearestZ, position.z);
        furthestZ = std::max(furthestZ, position.z);
    }

    m_idleTowers->ForEach([&](engine::ecs::Entity tower, TargetPositionComponent& targetPosition,
                              const AttackRangeComponent& range, const Position& towerPosition) {
        // Written as a negation so that a NaN range is turned away together with zero and negative
        // ones.
        if (!(range.MaxRange > 0)) {
            return;
        }
        // A little wider than the range, so that rounding in the bounds never leaves out an
        // enemy the exact test below would take.
        const float reach = range.MaxRange * 1.001f + 0.001f;
        const float fromZ = towerPosition.Value.z - reach;
        const float toZ = towerPosition.Value.z + reach;
        if (furthestZ < fromZ || toZ < nearestZ) {
            return;  // the whole crowd is out of reach along the bridge
        }
        std::size_t best = positions.size();
        // Starting from the squared range lets one comparison test both range and nearness. With a
        // range of 10 it starts at 100: an enemy 9 away lowers it to 81, while one exactly 10 away
        // is not taken.
        float bestDistance = range.MaxRange * range.MaxRange;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            if (positions[i].z < fromZ || toZ < positions[i].z) {
                continue;
            }
            const float distance = DistanceSquared(positions[i], towerPosition.Value);
            // Strictly nearer only: on equal distance the earlier enemy stays.
            if (distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        if (best < positions.size()) {
            // Adding the component would change what the query being walked matches, so it has to
            // wait in the buffer.
            m_endFrameBuffer->Add(tower, HasTargetComponent{m_snapshot.Entities()[best]});
            targetPosition.Value = positions[best];
        }
    });
}

} // namespace bridgehold
