#pragma once
#include "engine/ecs/System.h"
#include "engine/ecs/WriteQueue.h"
#include "src/enemies/deaths/EnemyDeathQueueElement.h"

namespace bridgehold {

// Runs last in the frame: every enemy at 0 health or less, unless invincible, is counted off the
// wave and handed to the death queue in this frame, and removed at the start of the next frame's
// simulation pass, before any other system, so each death is reported exactly once.
class EnemiesDeadSystem final : public engine::ecs::System {
protected:
    void OnCreate(engine::ecs::World& world) override;
    void OnUpdate(engine::ecs::World& world) override;

private:
    engine::ecs::Query* m_enemies = nullptr;
    engine::ecs::WriteQueue<EnemyDeathQueueElement> m_deaths;
};

} // namespace bridgehold
