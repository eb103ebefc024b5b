#include "src/combat/targeting/EnemySnapshot.h"

#include "engine/ecs/Query.h"
#include "src/combat/components/CombatComponents.h"

namespace bridgehold {

void EnemySnapshot::Take(engine::ecs::Query& enemies) {
    m_entities.clear();
    m_positions.clear();
    enemies.ForEach([this](engine::ecs::Entity entity, const Position& position) {
        m_entities.push_back(entity);
        m_positions.push_back(position.Value);
    });
}

} // namespace bridgehold
