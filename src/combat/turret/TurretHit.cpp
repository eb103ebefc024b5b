#include "src/combat/turret/TurretHit.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/core/Transform.h"
#include "engine/ecs/World.h"
#include "src/combat/CombatWorld.h"
#include "src/combat/turret/TurretShootingSystem.h"

namespace bridgehold {

void TurretHit::Start() {
    m_subscription = CombatWorld::GetWorld().GetSystem<TurretShootingSystem>().OnBossHit.Subscribe(
        [this](glm::vec3 position) { Hit(position); });
}

void TurretHit::Hit(const glm::vec3& position) {
    if (ObjectPool<engine::ParticleEffect>* pool = m_pool.Get()) {
        pool->Spawn(position, glm::quat(1, 0, 0, 0));
        // A reused spark that is still showing must start again from its first particle.
        pool->LastSubObject().Play();
    }
}

} // namespace bridgehold
