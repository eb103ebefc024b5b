#pragma once
#include "engine/core/Event.h"
#include "src/foundation/utilities/ObjectPool.h"

#include <glm/vec3.hpp>

namespace engine {
class ParticleEffect;
}

namespace bridgehold {

// The burst where a tower falls in battle.
class TowerDestroyExplosion : public ObjectPool<engine::ParticleEffect> {
public:
    glm::vec3 m_scale{1.0f};

    void Explode(const glm::vec3& position);

protected:
    void OnStart() override;

private:
    engine::Subscription m_subscription;
};

} // namespace bridgehold
