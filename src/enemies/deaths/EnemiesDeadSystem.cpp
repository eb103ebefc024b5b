#include "src/enemies/deaths/EnemiesDeadSystem.h"

#include "engine/ecs/World.h"
#include "src/combat/WaveTally.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/enemies/KillAllSystem.h"
#include "src/enemies/deaths/EnemiesDeathQueue.h"

namespace bridgehold {

void EnemiesDeadSystem::OnCreate(engine::ecs::World& world) {
    m_enemies = &AddQuery(world.CreateQuery().All<Position, HealthComponent, EnemyEntity>().None<InvincibleComponent>());
}

void EnemiesDeadSystem::OnUpdate(engine::ecs::World& world) {
    engine::ecs::CommandBuffer& nextFrame = world.BeginFrameBuffer();
    m_enemies->ForEachParallel(
        [&](engine::ecs::Entity entity, const Position& position, const HealthComponent& health, const EnemyEntity& enemy) {
            if (health.Value <= 0) {
                m_deaths.Enqueue({position, health, enemy.Level});
                nextFrame.Destroy(entity);
            }
        });
    // Deaths are counted off the wave here, in the pass that killed the enemies, so the count of
    // living enemies is right at the end of every frame; the death queue only spreads their
    // effects and pay. A kill-all counted its deaths when it struck.
    engine::Event<>& countedOff = WaveTally::OfThisGame().OnEnemyCountedOff;
    // Without the queue the enemies still go; only their effects and pay are lost.
    EnemiesDeathQueue* queue = EnemiesDeathQueue::Instance();
    m_deaths.Drain([&](EnemyDeathQueueElement&& death) {
        const bool killedByKillAll = death.Health.Value == KillAllSystem::KillAllCode;
        if (queue != nullptr) {
            queue->DeathQueue().push(death);
        }
        if (!killedByKillAll) {
            countedOff.Invoke();
        }
    });
}

} // namespace bridgehold
