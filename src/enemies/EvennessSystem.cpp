/*
 * Counts down a timer and, each time it falls below zero, flips the side of the next index group
 * and starts the full interval again.
 */
#include "src/enemies/EvennessSystem.h"

#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "src/combat/components/EnemyComponents.h"

namespace bridgehold {

void EvennessSystem::OnCreate(engine::ecs::World& world) {
    m_enemies = world.CreateQuery().All<EnemyEntity, EvennessCompontent>();
}

void EvennessSystem::OnUpdate(engine::ecs::World&) {
    m_timer -= engine::Time::DeltaTime();
    if (!(m_timer < 0)) {
        return;
    }
    m_witchOne = (m_witchOne + 1) % NumberOfGroups;
    const int group = m_witchOne;
    m_enemies->ForEachParallel([group](engine::ecs::Entity enemy, EvennessCompontent& evenness) {
        // The group is advanced before use, so the first swap has group 1 and reaches indices 7,
        // 15, 23 and so on.
        if ((enemy.Index + group) % NumberOfGroups == 0) {
            evenness.Value = !evenness.Value;
        }
    });
    m_timer = TimerOriginal;
}

} // namespace bridgehold
