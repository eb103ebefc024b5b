#include "src/enemies/deaths/EnemiesDeadSystem.h"

#include "engine/ecs/World.h"
#include "src/combat/components/EnemyComponents.h"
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
    if (!EnemiesDeathQueue::Initialized()) {
        // The enemies still go; only their effects and pay are lost with the missing queue.
        m_deaths.Clear();
        return;
    }
    std::queue<EnemyDeathQueueElement>& queue = EnemiesDeathQueue::Instance()->DeathQueue();
    m_deaths.Drain([&](EnemyDeathQueueElement&& death) { queue.push(death); });
}

} // namespace bridgehold
