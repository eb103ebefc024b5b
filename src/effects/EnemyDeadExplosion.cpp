/*
 * Plays pooled explosions in answer to two combat events. OnStart subscribes to enemy deaths and
 * bomber blasts; each handler picks a pool and a scale and hands both to Play. Only death
 * explosions update the last position, scale and pool.
 */
#include "src/effects/EnemyDeadExplosion.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/core/SceneObject.h"
#include "engine/ecs/World.h"
#include "src/combat/CombatWorld.h"
#include "src/enemies/EnemiesRepo.h"
#include "src/enemies/SpriteEnemyCreator.h"
#include "src/enemies/attacks/EnemyBombersSystem.h"
#include "src/enemies/deaths/EnemiesDeathQueue.h"

#include <glm/gtc/quaternion.hpp>

namespace bridgehold {

engine::Task EnemyDeadExplosion::OnStart() {
    // Both waits come before the subscriptions, because the queue's instance and the combat world
    // are used below without a check.
    co_await EnemiesDeathQueue::WaitUntillInitialized();
    co_await CombatWorld::WaitUntillInitialized();
    m_deaths = EnemiesDeathQueue::Instance()->OnEnemyDeathExplosion.Subscribe(
        [this](Position position, int level) { OnEnemyDeathExplosion(position, level); });
    m_bombers = CombatWorld::GetWorld().GetSystem<EnemyBombersSystem>().OnEnemyBomberExplosion.Subscribe(
        [this](Position position, float radius) { OnEnemyBomberExplosion(position, radius); });
    co_await engine::NextFrame();
}

void EnemyDeadExplosion::OnEnemyDeathExplosion(const Position& position, int level) {
    Pool* pool = PoolOf(level);
    if (pool == nullptr) {
        return;
    }
    const SpriteEnemyCreator* kind = EnemiesRepo::Instance().GetSpriteMeshEnemy(level);
    // An enemy 2 wide with a multiplier of 1.5 gives scale 3; a level with no known kind counts as
    // 1 wide.
    const float scale = (kind != nullptr ? kind->WidthOfMesh() : 1.0f) * m_scaleMultiplier;
    Play(*pool, position.Value, scale);
    m_lastPosition = position.Value;
    m_lastScale = scale;
    m_lastPool = engine::RefTo(*pool);
}

void EnemyDeadExplosion::OnEnemyBomberExplosion(const Position& position, float radius) {
    if (Pool* pool = m_nukeObjectPool.Get()) {
        // The blast radius is the scale itself; m_scaleMultiplier plays no part.
        Play(*pool, position.Value, radius);
    }
}

EnemyDeadExplosion::Pool* EnemyDeadExplosion::PoolOf(int level) const {
    // The sign is tested before the cast, which would turn -1 into a huge index. With three pools,
    // levels -1 and 7 both fall through to the first.
    if (level >= 0 && static_cast<std::size_t>(level) < m_objectPools.size()) {
        if (Pool* own = m_objectPools[static_cast<std::size_t>(level)].Get()) {
            return own;
        }
    }
    return m_objectPools.empty() ? nullptr : m_objectPools.front().Get();
}

void EnemyDeadExplosion::Play(Pool& pool, const glm::vec3& position, float scale) {
    pool.Spawn(position, glm::quat(1, 0, 0, 0), glm::vec3(scale));
    // An explosion handed out again while it still shows starts over where it is now.
    pool.LastSubObject().Play();
}

} // namespace bridgehold
