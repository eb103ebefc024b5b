#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/foundation/utilities/ObjectPool.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstddef>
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
// per frame, drawing a bolt along each jump and leaving a spark at each enemy.
//
// Discharges come many a second in a big fight, so their trails run in a fixed set of slots that
// keep their storage; a discharge when all are busy takes the oldest one's place.
class TeslaAttack : public engine::Component {
public:
    // Trails running at once.
    static constexpr std::size_t kTrails = 8;
    // Positions a slot holds without growing: more than any tesla's chain.
    static constexpr std::size_t kChainCapacity = 16;

    TeslaAttack();

    // Scene set-up.
    void SetPools(engine::Ref<ObjectPool<engine::ParticleEffect>> teslaExplosion,
                  engine::Ref<ObjectPool<engine::ParticleEffect>> teslaTrail);

    // From the barrel of the tesla registered under the key; TeslaTrailException when there is none.
    void SpawnTrail(int parentId, const std::vector<glm::vec3>& positions);
    void SpawnTrail(const glm::vec3& origin, const std::vector<glm::vec3>& positions);

protected:
    void Start() override;
    // Moves every running trail on by one enemy; sleeps while none runs.
    void Update() override;

private:
    struct Trail {
        engine::Ref<engine::ParticleEffect> effect;
        // A copy of its own: the discharge's list is gone once its event returns.
        std::vector<glm::vec3> positions;
        std::size_t next = 0;
        bool running = false;
    };
    void Step(Trail& trail);
    static engine::ParticleEffect& SpawnEffect(ObjectPool<engine::ParticleEffect>& pool, const glm::vec3& position);

    engine::Ref<ObjectPool<engine::ParticleEffect>> m_teslaExplosion;
    engine::Ref<ObjectPool<engine::ParticleEffect>> m_teslaTrail;
    engine::Subscription m_subscription;
    std::array<Trail, kTrails> m_trails;
    std::size_t m_nextTrail = 0;
};

} // namespace bridgehold
