/*
 * Plays a pooled burst at the position reported by each tower destruction, subscribing once at
 * start if a tower manager exists.
 */
#include "src/effects/TowerDestroyExplosion.h"

#include "engine/animation/ParticleEffect.h"
#include "src/towers/TowerManager.h"

#include <glm/gtc/quaternion.hpp>

namespace bridgehold {

void TowerDestroyExplosion::OnStart() {
    if (TowerManager* towers = TowerManager::Instance()) {
        m_subscription = towers->OnTowerDestroy.Subscribe([this](glm::vec3 position) { Explode(position); });
    }
}

void TowerDestroyExplosion::Explode(const glm::vec3& position) {
    // The quaternion takes w first, so this is no rotation.
    Spawn(position, glm::quat(1, 0, 0, 0), m_scale);
    LastSubObject().Play();
}

} // namespace bridgehold
