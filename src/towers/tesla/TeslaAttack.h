#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "src/foundation/utilities/ObjectPool.h"

#include <glm/vec3.hpp>

#include <stdexcept>
#include <vector>

namespace engine {
class ParticleEffect;
class SceneObject;
} // namespace engine

namespace bridgehold {

// A discharge names a tower that cannot start a trail: no tesla under that key, or one without a barrel.
class TeslaTrailException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The lightning of a discharge: a trail from the tesla's barrel runs along the chain, one enemy
// per frame, leaving a spark at each.
class TeslaAttack : public engine::Component {
public:
    // Scene set-up.
    void SetPools(engine::Ref<ObjectPool<engine::ParticleEffect>> teslaExplosion,
                  engine::Ref<ObjectPool<engine::ParticleEffect>> teslaTrail);

    // From the barrel of the tesla registered under the key; TeslaTrailException when there is none.
    void SpawnTrail(int parentId, const std::vector<glm::vec3>& positions);
    void SpawnTrail(const glm::vec3& origin, const std::vector<glm::vec3>& positions);

protected:
    void Start() override;

private:
    // Owns its own copy of the positions: the discharge's list is gone once its event returns.
    engine::Task RunTrail(engine::Ref<engine::SceneObject> trail, std::vector<glm::vec3> positions);
    static engine::SceneObject& SpawnEffect(ObjectPool<engine::ParticleEffect>& pool, const glm::vec3& position);

    engine::Ref<ObjectPool<engine::ParticleEffect>> m_teslaExplosion;
    engine::Ref<ObjectPool<engine::ParticleEffect>> m_teslaTrail;
    engine::Subscription m_subscription;
};

} // namespace bridgehold
