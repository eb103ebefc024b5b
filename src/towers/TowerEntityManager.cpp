/*
 * Makes, switches and destroys the combat-world entities that stand for towers. It keeps no state:
 * callers own the handle, and each method checks that the entity still exists, so a stale handle
 * is harmless.
 */
#include "src/towers/TowerEntityManager.h"

#include "engine/core/Transform.h"
#include "engine/ecs/World.h"
#include "src/combat/CombatWorld.h"
#include "src/combat/components/TowerEntityComponents.h"

namespace bridgehold {

engine::ecs::Entity TowerEntityManager::CreateChildEntity(engine::ecs::Entity childEntity, int key,
                                                          const engine::Transform& transform) {
    engine::ecs::World& world = CombatWorld::GetWorld();
    if (!world.Exists(childEntity)) {
        // The local handle is replaced, so the caller must store the returned one or lose track of
        // the new entity.
        childEntity = world.Create(world.GetArchetype<ParentComponent, Position>());
    }
    // Written for new and existing entities alike, which lets a repeated call update the key and
    // position.
    world.Add(childEntity, ParentComponent{key});
    world.Add(childEntity, Position{transform.Position()});
    return childEntity;
}

void TowerEntityManager::DisableChild(engine::ecs::Entity childEntity) {
    engine::ecs::World& world = CombatWorld::GetWorld();
    if (world.Exists(childEntity)) {
        world.SetEnabled(childEntity, false);
        // EnableChild does not put the target back; a re-enabled entity has to acquire one again.
        world.Remove<HasTargetComponent>(childEntity);
    }
}

void TowerEntityManager::EnableChild(engine::ecs::Entity childEntity) {
    engine::ecs::World& world = CombatWorld::GetWorld();
    if (world.Exists(childEntity)) {
        world.SetEnabled(childEntity, true);
    }
}

void TowerEntityManager::DestroyChildEntity(engine::ecs::Entity childEntity) {
    engine::ecs::World& world = CombatWorld::GetWorld();
    if (world.Exists(childEntity)) {
        world.Destroy(childEntity);
    }
}

} // namespace bridgehold
