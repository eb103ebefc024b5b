/*
 * Spawns a blast and a vibration for each explosion the shell manager reports, once that manager
 * exists.
 */
#include "src/towers/mortar/MortarBulletExplosion.h"

#include "src/towers/mortar/MortarBulletManager.h"
#include "src/vibration/VibrationManager.h"

namespace bridgehold {

void MortarBulletExplosion::SpawnExplosion(const glm::vec3& position, float bulletRadius) {
    // The scale is uniform: radius 2 at the default factor 0.85 gives 1.7.
    Spawn(position, glm::quat(1, 0, 0, 0), glm::vec3(m_explosionRadiusToScale * bulletRadius));
    AimedShotVibration(TowerType::Mortar);
}

void MortarBulletExplosion::OnStart() { StartTask(SubscribeWhenReady()); }

engine::Task MortarBulletExplosion::SubscribeWhenReady() {
    // Instance() is dereferenced next, so the manager must exist before this goes on.
    co_await MortarBulletManager::WaitUntillInitialized();
    m_explosionSubscription = MortarBulletManager::Instance()->OnBulletExplosion.Subscribe(
        [this](glm::vec3 position, float radius) { SpawnExplosion(position, radius); });
}

} // namespace bridgehold
