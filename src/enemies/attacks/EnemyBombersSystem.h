#pragma once
#include "engine/core/Event.h"
#include "engine/ecs/System.h"
#include "engine/ecs/WriteQueue.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/damage/DamageQueueElement.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace bridgehold {

// Bombers do not strike: on their second frame with a target they explode, hurting every enemy
// (themselves included) and every tower near them, and die in the same frame.
class EnemyBombersSystem final : public engine::ecs::System {
public:
    // The blast's centre and radius, for the effect that shows it.
    engine::Event<Position, float> OnEnemyBomberExplosion;

    // Queues, for everything with a position that is an enemy or a tower's child entity, a hit
    // that falls linearly from `damage` at the centre to nothing at `radius` (exclusive).
    void DealExplosionDamage(const glm::vec3& centre, std::int32_t damage, float radius);

protected:
    void OnCreate(engine::ecs::World& world) override;
    void OnUpdate(engine::ecs::World& world) override;

private:
    struct Explosion {
        glm::vec3 centre;
        std::int32_t damage;
        float radius;
    };

    engine::ecs::Query* m_bombers = nullptr;
    engine::ecs::Query* m_victims = nullptr;
    // Kept between frames so that a frame of explosions allocates nothing once warmed up. The
    // blasts go off after the bomber loop, because their handlers and searches must not run while
    // the loop holds the world.
    std::vector<Explosion> m_explosions;
    engine::ecs::WriteQueue<DamageQueueElement> m_damages;
};

} // namespace bridgehold
