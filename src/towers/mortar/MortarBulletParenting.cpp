/*
 * Copies the scene position of flying shells onto their entities, finding each shell through its
 * key in MortarBulletManager. MortarBulletSystem then judges landing and blast distance by that
 * copy.
 */
#include "src/towers/mortar/MortarBulletParenting.h"

#include "engine/core/SceneObject.h"
#include "engine/ecs/World.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/MortarBulletComponents.h"
#include "src/towers/mortar/MortarBulletManager.h"

namespace bridgehold {

void MortarBulletParenting::OnCreate(engine::ecs::World& world) {
    m_shells = &AddQuery(world.CreateQuery().All<Position, MortarBulletParentComponent>());
}

void MortarBulletParenting::OnUpdate(engine::ecs::World&) {
    // Without the manager no key can be resolved, so the entities keep their last position.
    if (!MortarBulletManager::Initialized()) {
        return;
    }
    const MortarBulletManager& bullets = *MortarBulletManager::Instance();
    m_shells->ForEach([&](Position& position, const MortarBulletParentComponent& parent) {
        // A shell object gone with its scene leaves its entity where it was last seen.
        if (const engine::SceneObject* shell = bullets.GetActiveBullet(parent.ParentId)) {
            // Also skipped for a retired shell whose entity is still waiting to be destroyed.
            position.Value = shell->GetTransform().Position();
        }
    });
}

} // namespace bridgehold
