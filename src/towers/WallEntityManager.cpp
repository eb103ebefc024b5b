/*
 * Narrows the tower to a wall and adds a tag and health to its child entity.
 */
#include "src/towers/WallEntityManager.h"

#include "engine/ecs/World.h"
#include "src/combat/CombatExceptions.h"
#include "src/combat/CombatWorld.h"
#include "src/combat/components/TowerEntityComponents.h"
#include "src/towers/KindCast.h"
#include "src/towers/Wall.h"

namespace bridgehold {

void WallEntityManager::CreateEntity(engine::ecs::Entity childEntity, Tower& tower) {
    CreateEntity(childEntity, KindCast<Wall, WrongTowerKindException>(tower, "WallEntityManager serves walls only"));
}

void WallEntityManager::CreateEntity(engine::ecs::Entity childEntity, Wall& wall) {
    engine::ecs::World& world = CombatWorld::GetWorld();
    world.Add(childEntity, WallEntity{});
    // Health is taken from the wall at this moment and RefreshEntity does nothing, so the wall's
    // stats must be set before the entity is created.
    world.Add(childEntity, HealthComponent{wall.GetMaxHealth()});
}

} // namespace bridgehold
