/*
 * Ties two events to a pool of crater objects: an explosion places a crater where the shell
 * landed, and a lost wave hides the whole pool. OnStart only launches a task, because the managers
 * that own the events may not be initialized yet.
 */
#include "src/towers/mortar/MortarBulletExplosionHoles.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "src/foundation/flow/GameFlow.h"
#include "src/towers/mortar/MortarBulletManager.h"
#include "src/towers/mortar/MortarCrater.h"

namespace bridgehold {
namespace {

// Above the bridge's surface, so that the crater is never hidden in it.
constexpr float kCraterHeight = 0.25f;

} // namespace

void MortarBulletExplosionHoles::SpawnBulletHole(const glm::vec3& position, float bulletRadius) {
    // The shell's own height is dropped. With the default factor, a shell radius of 5 gives a
    // crater scale of 2.
    engine::SceneObject& crater = Spawn({position.x, kCraterHeight, position.z}, engine::EulerDegrees(m_bulletHoleRotation),
                                        glm::vec3(m_bulletHoleRadiusToScale * bulletRadius));
    // Resets the age here as well, since an object that is still active when it is taken again
    // need not be enabled anew.
    if (MortarCrater* mark = crater.GetComponent<MortarCrater>()) {
        mark->Restart();
    }
}

void MortarBulletExplosionHoles::ClearBulletHoles() {
    for (const engine::Ref<engine::SceneObject>& crater : m_objects) {
        if (engine::SceneObject* object = crater.Get()) {
            object->SetActive(false);
        }
    }
}

void MortarBulletExplosionHoles::OnStart() { StartTask(SubscribeWhenReady()); }

engine::Task MortarBulletExplosionHoles::SubscribeWhenReady() {
    co_await MortarBulletManager::WaitUntillInitialized();
    m_explosionSubscription = MortarBulletManager::Instance()->OnBulletExplosion.Subscribe(
        [this](glm::vec3 position, float radius) { SpawnBulletHole(position, radius); });
    // Awaited second, so craters already appear while the game flow is still coming up.
    co_await GameFlow::WaitUntillInitialized();
    m_waveLostSubscription = GameFlow::Instance()->OnWaveLost.Subscribe([this] { ClearBulletHoles(); });
}

} // namespace bridgehold
