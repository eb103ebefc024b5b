/*
 * Counts every tesla's timer down in parallel, then on the main thread builds a chain of enemies
 * for each ready one and queues damage for each link. All chains of a frame search the same
 * snapshot, so what one tesla strikes does not change what the next one finds. The chain lives in
 * two member vectors that BuildChain refills for each discharge, and the collected damage is
 * forwarded once at the end.
 */
#include "src/combat/tesla/TeslaShootingSystem.h"

#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/combat/components/TowerEntityComponents.h"
#include "src/combat/damage/DamageForwarding.h"
#include "src/sound/SoundManager.h"

#include <algorithm>
#include <cstddef>

namespace bridgehold {

void TeslaShootingSystem::OnCreate(engine::ecs::World& world) {
    m_timers = &AddQuery(world.CreateQuery().All<TeslaEntity, AttackTimerStateComponent>());
    m_enemies = &AddQuery(world.CreateQuery().All<EnemyEntity, HealthComponent, Position>());
    m_readyTeslas = &AddQuery(world.CreateQuery()
                                  .All<TeslaEntity, AttackTimerStateComponent, AttackTimerOriginalComponent, HasTargetComponent,
                                       AttackDamageComponent, TeslaAttackComponent, ParentComponent>());
}

void TeslaShootingSystem::OnUpdate(engine::ecs::World& world) {
    if (m_timers->IsEmpty()) {
        return;
    }
    const float deltaTime = engine::Time::DeltaTime();
    m_timers->ForEachParallel([deltaTime](AttackTimerStateComponent& timer) { timer.Value -= deltaTime; });

    m_snapshot.Take(*m_enemies);
    // Main thread: a discharge reads other entities' positions and raises the event.
    m_readyTeslas->ForEach([&](AttackTimerStateComponent& timer, const AttackTimerOriginalComponent& reload,
                               const HasTargetComponent& target, const AttackDamageComponent& damage,
                               const TeslaAttackComponent& attack, const ParentComponent& parent) {
        // The timer is tested first because BuildChain overwrites the shared chain and searches
        // the snapshot, which is worth doing only for a ready tesla.
        if (timer.Value > 0 || !BuildChain(world, target.Target, attack)) {
            return;
        }
        for (const engine::ecs::Entity enemy : m_chain) {
            m_damage.Enqueue({enemy, damage.Value});
        }
        if (OnTeslaAttack.Count() > 0) {
            OnTeslaAttack.Invoke(parent.ParentId, m_chainPositions);
        }
        // The timer is set, not added to, so any overshoot is dropped: at -0.02 with a reload of 1
        // it restarts at 1, not at 0.98.
        timer.Value = reload.OriginalValue;
    });
    // One sound covers the frame, however many teslas discharged in it.
    if (!m_damage.IsEmpty()) {
        PlaySound(Sound::TeslaShoot);
        ForwardToDamageQueue(m_damage, KillTally::Counted);
    }
}

bool TeslaShootingSystem::BuildChain(const engine::ecs::World& world, engine::ecs::Entity target,
                                     const TeslaAttackComponent& attack) {
    m_chain.clear();
    m_chainPositions.clear();
    // The target is struck wherever it is; only a target without a position (gone) cannot be, and
    // the tesla then stays ready for its next one.
    const Position* targetPosition = world.TryGet<Position>(target);
    if (targetPosition == nullptr) {
        return false;
    }
    m_chain.push_back(target);
    m_chainPositions.push_back(targetPosition->Value);

    const std::vector<engine::ecs::Entity>& enemies = m_snapshot.Entities();
    const std::vector<glm::vec3>& positions = m_snapshot.Positions();
    // A negative jump range reaches no one (its square would reach as far as its size).
    const float range = attack.AttackTransitionMaxRange;
    // No squared distance is as low as -1, so a negative range stops the chain at the target. A
    // range of 0 still reaches an enemy on exactly the same spot.
    const float maxJumpSquared = range < 0 ? -1.0f : range * range;
    // Counting starts at 1 because the target is already in the chain: an AttackCount of 3 allows
    // two jumps, and a count of 1 or less still strikes the target.
    for (int link = 1; link < attack.AttackCount; ++link) {
        const glm::vec3 last = m_chainPositions.back();
        std::size_t next = enemies.size();
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            // The cheap distance test comes before the chain search. Without InChain the enemy hit
            // last, at distance 0 from itself, could be picked again.
            if (DistanceSquared(positions[i], last) <= maxJumpSquared && !InChain(enemies[i])) {
                next = i;
                break;
            }
        }
        if (next == enemies.size()) {
            break;
        }
        m_chain.push_back(enemies[next]);
        m_chainPositions.push_back(positions[next]);
    }
    return true;
}

// A plain search is enough, since the chain holds no more than AttackCount enemies, or one if that
// count is lower.
bool TeslaShootingSystem::InChain(engine::ecs::Entity enemy) const {
    return std::find(m_chain.begin(), m_chain.end(), enemy) != m_chain.end();
}

} // namespace bridgehold
