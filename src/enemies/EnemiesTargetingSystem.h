#pragma once
#include "engine/ecs/System.h"

namespace bridgehold {

// Gives an enemy its target once its goal is within its reach (taxicab, strictly), which starts
// its attacks. The target lands with the end-of-frame buffer.
class EnemiesTargetingSystem final : public engine::ecs::System {
protected:
    void OnCreate(engine::ecs::World& world) override;
    void OnUpdate(engine::ecs::World& world) override;

private:
    engine::ecs::Query* m_enemies = nullptr;
};

} // namespace bridgehold
