#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/foundation/utilities/ObjectPool.h"

#include <glm/vec3.hpp>

namespace engine {
class ParticleEffect;
}

namespace bridgehold {

// Sparks where a turret's shot hits a boss, so the player sees the big enemies take fire.
class TurretHit : public engine::Component {
public:
    // Scene set-up: the pool of spark effects.
    void SetPool(engine::Ref<ObjectPool<engine::ParticleEffect>> pool) { m_pool = std::move(pool); }

    void Hit(const glm::vec3& position);

protected:
    void Start() override;

private:
    engine::Ref<ObjectPool<engine::ParticleEffect>> m_pool;
    engine::Subscription m_subscription;
};

} // namespace bridgehold
