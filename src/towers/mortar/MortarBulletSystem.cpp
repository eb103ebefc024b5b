/*
 * Finds shells that have landed and turns each landing into damage, a sound and a retired shell.
 * The parallel pass only updates the shells and fills queues and a command buffer. What touches
 * shared game state, such as retiring shells through MortarBulletManager, follows on the calling
 * thread once the pass is over.
 */
#include "src/towers/mortar/MortarBulletSystem.h"

#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/combat/components/MortarBulletComponents.h"
#include "src/combat/damage/DamageForwarding.h"
#include "src/sound/SoundManager.h"
#include "src/towers/mortar/MortarBulletManager.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace bridgehold {

void MortarBulletSystem::OnCreate(engine::ecs::World& world) {
    m_shells = &AddQuery(world.CreateQuery().All<MortarBulletEntity, Position, MortarBulletParentComponent>());
    m_enemies = &AddQuery(world.CreateQuery().All<EnemyEntity, HealthComponent, Position>());
}

void MortarBulletSystem::OnUpdate(engine::ecs::World& world) {
    if (!MortarBulletManager::Initialized() || !MortarBulletManager::Instance()->AnyBulletIsActive()) {
        return;
    }
    const float deltaTime = engine::Time::DeltaTime();
    // Taken once before the pass, so all shells of this frame measure against the same enemy
    // positions. Entities and positions share an index.
    m_snapshot.Take(*m_enemies);
    const std::vector<engine::ecs::Entity>& enemies = m_snapshot.Entities();
    const std::vector<glm::vec3>& positions = m_snapshot.Positions();
    engine::ecs::CommandBuffer& nextFrame = world.BeginFrameBuffer();
    m_shells->ForEachParallel([&](engine::ecs::Entity entity, MortarBulletEntity& shell, const Position& position,
                                  const MortarBulletParentComponent& parent) {
        // The age is tested before this frame's time is added, so a shell that reaches the arming
        // time in this update can land in the next one at the earliest.
        if (position.Value.y < GroundLevel && shell.Lifetime >= ArmingTime) {
            for (std::size_t i = 0; i < enemies.size(); ++i) {
                const float distance = std::sqrt(DistanceSquared(positions[i], position.Value));
                // The strict comparison also keeps a radius of 0 from reaching the division.
                if (distance < shell.Radius) {
                    // Near the rim this truncates to 0, and the hit is still queued.
                    const float share = 1 - distance / shell.Radius;
                    // With radius 4 and damage 100, an enemy at distance 1 has a share of 0.75 and
                    // takes 75.
                    m_damages.Enqueue({enemies[i], static_cast<std::int32_t>(share * static_cast<float>(shell.Damage))});
                }
            }
            m_landedKeys.Enqueue(parent.ParentId);
            // The entity must be gone before the next update, or it would land again and
            // DestroyBullet would throw for a key already retired.
            nextFrame.Destroy(entity);
        }
        shell.Lifetime += deltaTime;
    });
    // Tests the keys rather than the damages, because a shell that hit nobody must still sound and
    // be retired.
    if (m_landedKeys.IsEmpty()) {
        return;
    }
    PlaySound(Sound::Explode);
    ForwardToDamageQueue(m_damages, KillTally::Counted);
    MortarBulletManager& bullets = *MortarBulletManager::Instance();
    m_landedKeys.Drain([&](int key) { bullets.DestroyBullet(key); });
}

} // namespace bridgehold
