#pragma once
#include "engine/ecs/System.h"
#include "src/combat/targeting/EnemySnapshot.h"

namespace engine::ecs {
class CommandBuffer;
}

namespace bridgehold {

// Hands every idle tower the enemy nearest to it, if that enemy is within the tower's range. A
// target once held is never replaced here and its range is never checked again: a tower keeps
// firing at what it chose until the target is gone.
//
// The target lands with the end-of-frame buffer, so the shooting systems see it from the next
// frame; the target's position is written at once for the towers' aiming effects.
//
// Most enemies are far down the bridge from most towers, so a tower measures only the enemies
// whose distance along z is within its range: one further along z is further in a straight line
// too and cannot be in range. The nearest of those, the earliest on equal distance, is the
// enemy a search of the whole snapshot gives whenever that enemy is in range.
class AutoTargetingSystem final : public engine::ecs::System {
protected:
    void OnCreate(engine::ecs::World& world) override;
    void OnStartRunning(engine::ecs::World& world) override;
    void OnUpdate(engine::ecs::World& world) override;

private:
    engine::ecs::Query* m_enemies = nullptr;
    engine::ecs::Query* m_idleTowers = nullptr;
    engine::ecs::CommandBuffer* m_endFrameBuffer = nullptr;
    EnemySnapshot m_snapshot;
};

} // namespace bridgehold
