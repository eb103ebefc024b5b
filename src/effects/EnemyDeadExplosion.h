#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/combat/components/CombatComponents.h"
#include "src/foundation/lifecycle/SceneSingleton.h"
#include "src/foundation/utilities/ObjectPool.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class ParticleEffect;
}

namespace bridgehold {

// The blast where an enemy dies, as big as the enemy was, and the far bigger one of a bomber.
class EnemyDeadExplosion : public SceneSingleton<EnemyDeadExplosion> {
public:
    using Pool = ObjectPool<engine::ParticleEffect>;

    // Scene set-up: explosions by enemy level (a level past the list, or with no pool, uses the
    // first), the bombers' blast and the size of an explosion per unit of enemy width.
    std::vector<engine::Ref<Pool>> m_objectPools;
    engine::Ref<Pool> m_nukeObjectPool;
    float m_scaleMultiplier = 1.0f;

    void OnEnemyDeathExplosion(const Position& position, int level);
    void OnEnemyBomberExplosion(const Position& position, float radius);

    const glm::vec3& LastPosition() const { return m_lastPosition; }
    float LastScale() const { return m_lastScale; }
    // The pool the last death explosion came from.
    const Pool* LastPool() const { return m_lastPool.Get(); }

protected:
    engine::Task OnStart() override;

private:
    Pool* PoolOf(int level) const;
    static void Play(Pool& pool, const glm::vec3& position, float scale);

    glm::vec3 m_lastPosition{0.0f};
    float m_lastScale = 0;
    engine::Ref<Pool> m_lastPool;
    engine::Subscription m_deaths;
    engine::Subscription m_bombers;
};

} // namespace bridgehold
