#pragma once
#include "engine/ecs/System.h"

#include <cstdint>

namespace bridgehold {

// Made when every enemy must die at once (a wave ended by kill, a prestige, a tower sold between
// waves): gives each enemy the kill-all health, by which the death queue tells these deaths from
// kills, then switches itself off. The deaths follow through the dead-enemy system.
class KillAllSystem final : public engine::ecs::System {
public:
    static constexpr std::int32_t KillAllCode = -1073741824;  // 0xC0000000

protected:
    void OnCreate(engine::ecs::World& world) override;
};

} // namespace bridgehold
