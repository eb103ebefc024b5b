#pragma once
#include "engine/core/Event.h"
#include "src/foundation/utilities/ScalableObjectPool.h"

#include <glm/vec3.hpp>

namespace bridgehold {

// The blasts of landed shells, sized to each shell's radius. Blasts may overlap in any number, so
// the pool grows rather than cut one short.
class MortarBulletExplosion : public ScalableObjectPool {
public:
    // Blast scale per unit of shell radius.
    float m_explosionRadiusToScale = 0.85f;

    void SpawnExplosion(const glm::vec3& position, float bulletRadius);

protected:
    // Listens to the shell manager once it is there.
    void OnStart() override;

private:
    engine::Task SubscribeWhenReady();

    engine::Subscription m_explosionSubscription;
};

} // namespace bridgehold
