#pragma once
#include "engine/ecs/Query.h"
#include "engine/ecs/System.h"

#include <optional>

namespace bridgehold {

// Every 4 seconds one of eight groups of enemies, by entity index, swaps the side it steps aside
// to, so that a jam in front of a tower dissolves: every enemy swaps once in 32 seconds.
class EvennessSystem final : public engine::ecs::System {
public:
    static constexpr float TimerOriginal = 4.0f;
    static constexpr int NumberOfGroups = 8;

protected:
    void OnCreate(engine::ecs::World& world) override;
    void OnUpdate(engine::ecs::World& world) override;

private:
    // Not registered with the system: the clock runs on while no enemy is about.
    std::optional<engine::ecs::Query> m_enemies;
    float m_timer = TimerOriginal;
    int m_witchOne = 0;
};

} // namespace bridgehold
