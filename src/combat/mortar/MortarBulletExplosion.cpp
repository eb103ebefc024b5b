/*
 * Shows a pooled explosion wherever a mortar bullet goes off: OnStart launches a coroutine that
 * waits for the bullet manager and then subscribes to its explosion event, and each event comes
 * back as a SpawnExplosion call scaled by the bullet's radius.
 */
#include "src/combat/mortar/MortarBulletExplosion.h"

#include "src/combat/mortar/MortarBulletManager.h"

namespace bridgehold {

void MortarBulletExplosion::SpawnExplosion(const glm::vec3& position, float bulletRadius) {
    Spawn(position, glm::quat(1, 0, 0, 0), glm::vec3(m_explosionRadiusToScale * bulletRadius));
}

void MortarBulletExplosion::OnStart() { StartTask(SubscribeWhenReady()); }

engine::Task MortarBulletExplosion::SubscribeWhenReady() {
    co_await MortarBulletManager::WaitUntillInitialized();
    // Through a weak handle: the manager may outlive this pool within its scene.
    MortarBulletManager::Instance()->OnBulletExplosion.Subscribe(
        [self = engine::RefTo(*this)](glm::vec3 position, float radius) {
            if (MortarBulletExplosion* pool = self.Get()) {
                pool->SpawnExplosion(position, radius);
            }
        });
}

} // namespace bridgehold
