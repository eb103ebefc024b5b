#pragma once
#include "engine/ecs/Entity.h"
#include "engine/ecs/System.h"

#include <glm/vec3.hpp>

#include <optional>

namespace engine::ecs {
class CommandBuffer;
}

namespace bridgehold {

// While the player aims: finds the enemy nearest to the point under the finger and hands it to
// every idle tower, whatever its range. Towers that already took a target since aiming began keep
// it when the finger moves on.
class ManualTargetingSystem final : public engine::ecs::System {
public:
    // The ray from the main camera through the finger reaches this far.
    static constexpr float MaxAimDistance = 100.0f;

    // The enemy last handed to at least one tower.
    engine::ecs::Entity TargetEntity() const { return m_targetEntity; }
    // Whether the last update found an enemy for the aim point.
    bool IsTargeted() const { return m_isTargeted; }

protected:
    void OnCreate(engine::ecs::World& world) override;
    void OnStartRunning(engine::ecs::World& world) override;
    void OnUpdate(engine::ecs::World& world) override;

private:
    // The point under the finger on the targetable area; the world origin when the ray meets
    // nothing, none when it meets something else first or there is no camera to aim through.
    static std::optional<glm::vec3> AimPoint();

    struct Enemy {
        engine::ecs::Entity entity;
        glm::vec3 position;
    };
    // The first in query order wins ties.
    std::optional<Enemy> NearestEnemy(const glm::vec3& aimPoint);

    // Not the system's own queries: it must run, and report IsTargeted, in every frame it is on,
    // also when nothing is there to aim at.
    std::optional<engine::ecs::Query> m_enemies;
    std::optional<engine::ecs::Query> m_idleTowers;
    engine::ecs::CommandBuffer* m_endFrameBuffer = nullptr;
    engine::ecs::Entity m_targetEntity;
    bool m_isTargeted = false;
};

} // namespace bridgehold
