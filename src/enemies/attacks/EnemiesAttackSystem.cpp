/*
 * Counts down each attacker's timer in a parallel loop, collects the strikes in the system's own
 * queue and forwards them in one go after the loop. Bombers are kept out of the query because
 * EnemyBombersSystem counts down the same timer; matching both would run it twice as fast.
 */
#include "src/enemies/attacks/EnemiesAttackSystem.h"

#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/combat/damage/DamageForwarding.h"

namespace bridgehold {

void EnemiesAttackSystem::OnCreate(engine::ecs::World& world) {
    m_attackers = &AddQuery(world.CreateQuery()
                                .All<EnemyEntity, EnemiesAttackTimerComponent, RenderComponent, HasTargetComponent,
                                     DamageComponent>()
                                .None<EnemyBomberComponent>());
}

void EnemiesAttackSystem::OnUpdate(engine::ecs::World&) {
    const float deltaTime = engine::Time::DeltaTime();
    m_attackers->ForEachParallel([&](EnemiesAttackTimerComponent& timer, RenderComponent& render,
                                     const HasTargetComponent& target, const DamageComponent& damage) {
        // The attack animation starts at the beginning of a cycle, never in the middle of a stride.
        if (render.CurrentFrame == 0) {
            render.CurrentMode = 1;
        }
        // The test is strict, so a timer at exactly 0 waits one more frame. With an original value
        // of 1 and frames of 0.25, it goes 0.75, 0.5, 0.25, 0, -0.25, and the next strike comes on
        // the sixth frame after the last.
        if (timer.Value < 0) {
            m_damages.Enqueue({target.Target, damage.Value});
            timer.Value = timer.OriginalValue;
        } else {
            timer.Value -= deltaTime;
        }
    });
    ForwardToDamageQueue(m_damages, KillTally::NotCounted);
}

} // namespace bridgehold
