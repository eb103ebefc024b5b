/*
 * Takes shells out of the pool for the mortar's level and tracks them by key while they fly.
 * InstantiateBullet registers a shell, GetActiveBullet resolves its key, and DestroyBullet
 * unregisters it, announces the explosion and deactivates it. The map holds Refs, so an entry can
 * outlast the shell object it names.
 */
#include "src/towers/mortar/MortarBulletManager.h"

#include "engine/core/SceneObject.h"
#include "src/towers/mortar/MortarBullet.h"
#include "src/towers/mortar/MortarEffects.h"
#include "src/towers/mortar/MortarExceptions.h"
#include "src/foundation/utilities/ScalableObjectPool.h"
#include "src/towers/Mortar.h"
#include "src/towers/TowerManager.h"

#include <string>

namespace bridgehold {
namespace {

Mortar& MortarOf(int parentKey) {
    Tower* tower = TowerManager::Initialized() ? TowerManager::Instance()->GetActiveTower(parentKey) : nullptr;
    // Casting null yields null, so a missing manager, an unknown key and another kind of tower all
    // end in the one throw below.
    auto* mortar = dynamic_cast<Mortar*>(tower);
    if (mortar == nullptr) {
        throw MortarBulletException("Tower " + std::to_string(parentKey) + " is no mortar and fires no shells");
    }
    return *mortar;
}

MortarEffects& EffectsOf(const Mortar& mortar) {
    auto* effects = mortar.Object().GetComponent<MortarEffects>();
    if (effects == nullptr) {
        throw MortarBulletException("Mortar " + mortar.Object().Name() + " has no barrel to fire from");
    }
    return *effects;
}

} // namespace

MortarBullet& MortarBulletManager::InstantiateBullet(int parentKey) {
    const Mortar& mortar = MortarOf(parentKey);
    MortarEffects& effects = EffectsOf(mortar);
    const int level = mortar.Level();
    // The range is checked before the cast to an unsigned index. With three pools, levels 0 to 2
    // pick one, while -1 and 3 give null and throw.
    ScalableObjectPool* pool = level >= 0 && level < static_cast<int>(m_bulletPools.size())
                                   ? m_bulletPools[static_cast<std::size_t>(level)].Get()
                                   : nullptr;
    if (pool == nullptr) {
        throw MortarBulletException("There is no shell pool for mortar level " + std::to_string(level));
    }
    // Played only after the mortar, barrel and pool checks, so a call they refuse shows no flash.
    effects.PlayShootingParticles();
    engine::SceneObject& shellObject = pool->Spawn(effects.GetBarrelEndPosition(), glm::quat(1, 0, 0, 0));
    auto* shell = shellObject.GetComponent<MortarBullet>();
    if (shell == nullptr) {
        // Deactivating gives the object back; left active, it would occupy the pool without ever
        // being registered.
        shellObject.SetActive(false);
        throw MortarBulletException("Pooled shell " + shellObject.Name() + " has no MortarBullet");
    }
    // Incremented before use, so the first key is 1.
    const int key = ++m_idCounter;
    m_activeBullets[key] = engine::RefTo(*shell);
    shell->SetKey(key);
    return *shell;
}

void MortarBulletManager::DestroyBullet(int key) {
    const auto found = m_activeBullets.find(key);
    if (found == m_activeBullets.end()) {
        throw MortarBulletException("Shell " + std::to_string(key) + " is not flying");
    }
    MortarBullet* shell = found->second.Get();
    // Erased before the event is raised, so a listener that looks the key up finds no flying
    // shell. The Ref is read first because erasing invalidates the iterator.
    m_activeBullets.erase(found);
    if (shell == nullptr) {
        return;  // gone with its scene: nothing left to show
    }
    OnBulletExplosion.Invoke(shell->GetTransform().Position(), shell->AttackRadius);
    // MortarShootingSystem creates an entity only for a shell whose link is null. A reused shell
    // that kept its old link would get none and never land.
    shell->ChildEntity = engine::ecs::Entity::Null();
    shell->Object().SetActive(false);
}

engine::SceneObject* MortarBulletManager::GetActiveBullet(int key) const {
    const auto found = m_activeBullets.find(key);
    if (found == m_activeBullets.end()) {
        return nullptr;
    }
    MortarBullet* shell = found->second.Get();
    return shell != nullptr ? &shell->Object() : nullptr;
}

} // namespace bridgehold
