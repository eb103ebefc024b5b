#include "src/combat/targeting/AutoTargetingSystem.h"

#include "engine/ecs/World.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/combat/components/TowerEntityComponents.h"
#include "src/combat/targeting/TowerTargets.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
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
    m_byZ.resize(positions.size());
    std::iota(m_byZ.begin(), m_byZ.end(), std::size_t{0});
    std::sort(m_byZ.begin(), m_byZ.end(), [&](std::size_t a, std::size_t b) { return positions[a].z < positions[b].z; });
    const auto zOf = [&](std::size_t i) { return positions[i].z; };

    m_idleTowers->ForEach([&](engine::ecs::Entity tower, TargetPositionComponent& targetPosition,
                              const AttackRangeComponent& range, const Position& towerPosition) {
        if (!(range.MaxRange > 0)) {
            return;
        }
        const float rangeSquared = range.MaxRange * range.MaxRange;
        // A little wider than the range, so that rounding in the bounds never leaves out an
        // enemy the exact test below would take.
        const float reach = range.MaxRange * 1.001f + 0.001f;
        const auto first = std::lower_bound(m_byZ.begin(), m_byZ.end(), towerPosition.Value.z - reach,
                                            [&](std::size_t i, float z) { return zOf(i) < z; });
        const auto last = std::upper_bound(first, m_byZ.end(), towerPosition.Value.z + reach,
                                           [&](float z, std::size_t i) { return z < zOf(i); });
        std::size_t best = positions.size();
        float bestDistance = rangeSquared;
        for (auto it = first; it != last; ++it) {
            const float distance = DistanceSquared(positions[*it], towerPosition.Value);
            // Strictly nearer wins; on equal distance the earlier enemy in query order stays.
            if (distance < bestDistance || (distance == bestDistance && best < positions.size() && *it < best)) {
                best = *it;
                bestDistance = distance;
            }
        }
        if (best < positions.size()) {
            m_endFrameBuffer->Add(tower, HasTargetComponent{m_snapshot.Entities()[best]});
            targetPosition.Value = positions[best];
        }
    });
}

} // namespace bridgehold
