/*
 * Visits all turrets with a target in parallel, each either firing or counting down, and collects
 * the shots in two queues filled side by side. After that the update plays one sound for the
 * frame, forwards the damage, and goes through the targets to raise an event for each shot at a
 * boss.
 */
#include "src/combat/turret/TurretShootingSystem.h"

#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/combat/components/TowerEntityComponents.h"
#include "src/combat/damage/DamageForwarding.h"
#include "src/sound/SoundManager.h"

namespace bridgehold {

void TurretShootingSystem::OnCreate(engine::ecs::World& world) {
    m_turrets = &AddQuery(world.CreateQuery()
                              .All<TurretEntity, AttackTimerStateComponent, AttackTimerOriginalComponent, HasTargetComponent,
                                   AttackDamageComponent>());
}

void TurretShootingSystem::OnUpdate(engine::ecs::World& world) {
    const float deltaTime = engine::Time::DeltaTime();
    m_turrets->ForEachParallel([&](const HasTargetComponent& target, AttackTimerStateComponent& timer,
                                   const AttackTimerOriginalComponent& reload, const AttackDamageComponent& damage) {
        // With a reload of 1 and frames of 0.25, a shot sets the timer to 1, the next four frames
        // bring it to 0 and the fifth fires again.
        if (timer.Value <= 0) {
            m_damages.Enqueue({target.Target, damage.Value});
            m_targets.Enqueue(target.Target);
            timer.Value = reload.OriginalValue;
        } else {
            timer.Value -= deltaTime;
        }
    });
    // Every shot fills both queues, so no damage also means that no targets are left waiting.
    if (m_damages.IsEmpty()) {
        return;
    }
    PlaySound(Sound::TurretShoot);
    ForwardToDamageQueue(m_damages, KillTally::Counted);
    RaiseBossHits(world);
}

void TurretShootingSystem::RaiseBossHits(const engine::ecs::World& world) {
    const bool listened = OnBossHit.Count() > 0;
    // Drained even when nobody listens, or old targets would pile up and be reported in a later
    // frame.
    m_targets.Drain([&](engine::ecs::Entity target) {
        if (!listened || !world.Has<BossEntity>(target)) {
            return;
        }
        if (const Position* position = world.TryGet<Position>(target)) {
            OnBossHit.Invoke(position->Value);
        }
    });
}

} // namespace bridgehold
