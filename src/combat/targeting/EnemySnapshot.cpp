/*
 * Copies the enemies a query matches into two arrays sized from its count beforehand, so that one
 * index names the same enemy in both.
 */
#include "src/combat/targeting/EnemySnapshot.h"

#include "engine/ecs/Query.h"
#include "src/combat/components/CombatComponents.h"

namespace bridgehold {

void EnemySnapshot::Take(engine::ecs::Query& enemies) {
    m_entities.resize(enemies.Count());
    m_positions.resize(m_entities.size());
    std::size_t next = 0;
    enemies.ForEach([&](engine::ecs::Entity entity, const Position& position) {
        m_entities[next] = entity;
        m_positions[next] = position.Value;
        ++next;
    });
}

} // namespace bridgehold
