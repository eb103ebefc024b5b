/*
 * Counts down the bombers' timers, notes each one that goes off, and only then works through the
 * notes one by one: first the event for the effect, then the damage to everything in range.
 * DealExplosionDamage relies on the victims query made in OnCreate, so it cannot be called before
 * that.
 */
#include "src/enemies/attacks/EnemyBombersSystem.h"

#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/combat/components/TowerEntityComponents.h"
#include "src/combat/damage/DamageForwarding.h"

#include <glm/geometric.hpp>

namespace bridgehold {

void EnemyBombersSystem::OnCreate(engine::ecs::World& world) {
    m_bombers = &AddQuery(world.CreateQuery()
                              .All<EnemiesAttackTimerComponent, RenderComponent, HealthComponent, HasTargetComponent,
                                   DamageComponent, Position, EnemyBomberComponent>());
    // Enemies match through EnemyEntity and the towers' child entities through ParentComponent;
    // either one is enough.
    m_victims = &AddQuery(world.CreateQuery().All<Position>().Any<EnemyEntity, ParentComponent>());
}

void EnemyBombersSystem::OnUpdate(engine::ecs::World&) {
    const float deltaTime = engine::Time::DeltaTime();
    m_explosions.clear();
    m_bombers->ForEach([&](EnemiesAttackTimerComponent& timer, RenderComponent& render, HealthComponent& health,
                           const DamageComponent& damage, const Position& position, const EnemyBomberComponent& bomber) {
        if (render.CurrentFrame == 0) {
            render.CurrentMode = 1;
        }
        if (timer.Value < 0) {
            // The values are copied, so the blast no longer depends on the bomber's components
            // once the loop has ended.
            m_explosions.push_back({position.Value, damage.Value, bomber.ExplosionRange});
            // Dies in this frame, whatever its own blast does to it on top.
            health.Value = 0;
        } else {
            timer.Value -= deltaTime;
        }
    });
    for (const Explosion& explosion : m_explosions) {
        if (OnEnemyBomberExplosion.Count() > 0) {
            OnEnemyBomberExplosion.Invoke(Position{explosion.centre}, explosion.radius);
        }
        DealExplosionDamage(explosion.centre, explosion.damage, explosion.radius);
    }
}

void EnemyBombersSystem::DealExplosionDamage(const glm::vec3& centre, std::int32_t damage, float radius) {
    m_victims->ForEachParallel([&](engine::ecs::Entity entity, const Position& position) {
        const float distance = glm::distance(centre, position.Value);
        // A radius of 0 lets nothing through, not even a victim at the centre, so the division
        // below never sees it.
        if (distance < radius) {
            // With damage 10 and radius 4, a victim at distance 1 gets a share of 0.75, which is
            // 7.5 and is cut to 7. Close to the rim the cut can leave a queued hit of 0.
            const float share = 1.0f + distance * (-1.0f / radius);
            m_damages.Enqueue({entity, static_cast<std::int32_t>(share * static_cast<float>(damage))});
        }
    });
    // Forwarded once per blast and as Counted, unlike the strikes of ordinary enemies.
    ForwardToDamageQueue(m_damages, KillTally::Counted);
}

} // namespace bridgehold
