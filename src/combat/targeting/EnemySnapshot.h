#pragma once
#include "engine/ecs/Entity.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <vector>

namespace engine::ecs {
class Query;
}

namespace bridgehold {

// Every living enemy (EnemyEntity, HealthComponent, Position) in query order, as parallel arrays of
// entities and positions, so that the per-tower searches read positions one after another. The
// arrays are kept between frames: taking a snapshot allocates only when the enemy count grows.
class EnemySnapshot {
public:
    // Replaces the last snapshot. The query must list EnemyEntity, HealthComponent and Position.
    void Take(engine::ecs::Query& enemies);

    std::size_t Size() const { return m_entities.size(); }
    bool IsEmpty() const { return m_entities.empty(); }
    const std::vector<engine::ecs::Entity>& Entities() const { return m_entities; }
    const std::vector<glm::vec3>& Positions() const { return m_positions; }

private:
    std::vector<engine::ecs::Entity> m_entities;
    std::vector<glm::vec3> m_positions;
};

// Squared straight-line distance: comparing squares keeps every order and tie of the distances
// themselves, without a square root per enemy.
inline float DistanceSquared(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

} // namespace bridgehold
