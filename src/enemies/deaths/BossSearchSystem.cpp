/*
 * Does all its work in OnCreate: a one-off query visits the bosses, and the IsFound test keeps the
 * first one met.
 */
#include "src/enemies/deaths/BossSearchSystem.h"

#include "engine/ecs/World.h"
#include "src/combat/components/EnemyComponents.h"

namespace bridgehold {

void BossSearchSystem::OnCreate(engine::ecs::World& world) {
    SetEnabled(false);
    world.CreateQuery().All<BossEntity>().ForEach([this](engine::ecs::Entity boss) {
        if (!IsFound()) {
            m_foundedBoss = boss;
        }
    });
}

} // namespace bridgehold
