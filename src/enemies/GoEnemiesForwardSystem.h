#pragma once
#include "engine/ecs/System.h"

namespace bridgehold {

// Made when a wave is lost: sends every enemy towards the back of the grid, whatever it was
// attacking, for the 2 seconds before it chooses again; then it switches itself off.
class GoEnemiesForwardSystem final : public engine::ecs::System {
public:
    static constexpr float ForwardTimer = 2.0f;

protected:
    void OnCreate(engine::ecs::World& world) override;
};

} // namespace bridgehold
