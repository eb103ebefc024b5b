#pragma once
#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/System.h"

namespace bridgehold {

// Early in the frame, drops targets that are gone: an enemy's target tower once that tower is
// carried (its child entity switched off) or out of the enemy's reach, and every target, of towers
// and enemies alike, that no longer has health (which includes a destroyed one).
class TargetCheckSystem final : public engine::ecs::System {
protected:
    void OnCreate(engine::ecs::World& world) override;
    void OnUpdate(engine::ecs::World& world) override;

private:
    engine::ecs::Query* m_attackingEnemies = nullptr;
    engine::ecs::Query* m_targeting = nullptr;
    // Played back at the end of every update; kept so its storage is not made anew each frame.
    engine::ecs::CommandBuffer m_removals;
};

} // namespace bridgehold
