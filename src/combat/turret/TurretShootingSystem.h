#pragma once
#include "engine/core/Event.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/System.h"
#include "engine/ecs/WriteQueue.h"
#include "src/combat/damage/DamageQueueElement.h"

#include <glm/vec3.hpp>

namespace bridgehold {

// Turret fire: a turret with a target counts its reload down and, once ready, hits the target for
// its full damage, wherever the target has walked meanwhile. A turret without a target holds its
// timer. The frame of a shot does not count down, so shots lie the reload, rounded up to whole
// frames, plus one frame apart.
class TurretShootingSystem final : public engine::ecs::System {
public:
    // Once per shot that hit a boss, with the boss's position.
    engine::Event<glm::vec3> OnBossHit;

protected:
    void OnCreate(engine::ecs::World& world) override;
    void OnUpdate(engine::ecs::World& world) override;

private:
    void RaiseBossHits(const engine::ecs::World& world);

    engine::ecs::Query* m_turrets = nullptr;
    engine::ecs::WriteQueue<DamageQueueElement> m_damages;
    engine::ecs::WriteQueue<engine::ecs::Entity> m_targets;
};

} // namespace bridgehold
