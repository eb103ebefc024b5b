#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/foundation/lifecycle/SceneSingleton.h"

#include <glm/vec3.hpp>

#include <map>
#include <vector>

namespace engine {
class SceneObject;
}

namespace bridgehold {

class MortarBullet;
class ScalableObjectPool;

// Hands out mortar shells from one pool per mortar level and keeps the flying ones by key.
// Keys are never reused, so a shell entity of a retired shell can never name a new one.
class MortarBulletManager : public SceneSingleton<MortarBulletManager> {
public:
    // A shell was retired where it landed, with its blast radius: the explosion and the crater
    // listen.
    engine::Event<glm::vec3, float> OnBulletExplosion;

    // Scene set-up: the shell pool of each mortar level, indexed by level. The pools grow rather
    // than hand out a shell that is still flying, so a shell is never registered twice.
    void SetBulletPools(std::vector<engine::Ref<ScalableObjectPool>> pools) { m_bulletPools = std::move(pools); }

    // A shell at the barrel end of the mortar with this tower key, its shot particles played.
    // MortarBulletException when the key names no mortar, the mortar has no barrel, or there is
    // no pool for its level.
    MortarBullet& InstantiateBullet(int parentKey);
    // Retires a flying shell: raises OnBulletExplosion and returns the shell to its pool.
    // MortarBulletException for a key that is not flying.
    void DestroyBullet(int key);
    // The scene object of a flying shell; null for a key that is not flying.
    engine::SceneObject* GetActiveBullet(int key) const;
    bool AnyBulletIsActive() const { return !m_activeBullets.empty(); }

private:
    std::vector<engine::Ref<ScalableObjectPool>> m_bulletPools;
    std::map<int, engine::Ref<MortarBullet>> m_activeBullets;
    // The last key given out, for the whole run.
    int m_idCounter = 0;
};

} // namespace bridgehold
