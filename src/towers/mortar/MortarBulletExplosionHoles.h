#pragma once
#include "engine/core/Event.h"
#include "src/foundation/utilities/ObjectPool.h"

#include <glm/vec3.hpp>

namespace bridgehold {

// Craters where shells landed, laid flat just above the bridge and sized to each shell's
// radius. The pool is fixed: the oldest crater makes way for the newest. A lost wave's restart
// clears them with the rest of the battlefield.
class MortarBulletExplosionHoles : public ObjectPool<> {
public:
    // Euler angles in degrees that lay a crater flat.
    glm::vec3 m_bulletHoleRotation{90, 0, 0};
    // Crater scale per unit of shell radius.
    float m_bulletHoleRadiusToScale = 0.4f;

    void SpawnBulletHole(const glm::vec3& position, float bulletRadius);
    void ClearBulletHoles();

protected:
    void OnStart() override;

private:
    engine::Task SubscribeWhenReady();

    engine::Subscription m_explosionSubscription;
    engine::Subscription m_waveLostSubscription;
};

} // namespace bridgehold
