/*
 * Mirrors a mortar's stats onto its child entity in the combat world. Calls through the base class
 * bring a Tower, which is cast and handed to the overload for Mortar, where the work is done.
 * Shared helpers write the common stats, and the radius is added beside them.
 */
#include "src/towers/MortarEntityManager.h"

#include "engine/ecs/World.h"
#include "src/towers/AttackEntityComponents.h"
#include "src/combat/CombatExceptions.h"
#include "src/combat/CombatWorld.h"
#include "src/combat/components/TowerEntityComponents.h"
#include "src/towers/KindCast.h"
#include "src/towers/Mortar.h"

namespace bridgehold {
namespace {

Mortar& AsMortar(Tower& tower) {
    return KindCast<Mortar, WrongTowerKindException>(tower, "MortarEntityManager serves mortars only");
}

} // namespace

// AsMortar returns a Mortar&, which matches the other overload exactly; passing `tower` itself
// would call this method again forever.
void MortarEntityManager::CreateEntity(engine::ecs::Entity childEntity, Tower& tower) { CreateEntity(childEntity, AsMortar(tower)); }

void MortarEntityManager::RefreshEntity(engine::ecs::Entity childEntity, Tower& tower) { RefreshEntity(childEntity, AsMortar(tower)); }

void MortarEntityManager::CreateEntity(engine::ecs::Entity childEntity, Mortar& mortar) {
    engine::ecs::World& world = CombatWorld::GetWorld();
    world.Add(childEntity, MortarEntity{});
    // A new mortar waits a full second before its first shell.
    AddAttackComponents(world, childEntity, mortar, 1.0f);
    world.Add(childEntity, AttackRadiusComponent{mortar.AttackRadius});
}

void MortarEntityManager::RefreshEntity(engine::ecs::Entity childEntity, Mortar& mortar) {
    engine::ecs::World& world = CombatWorld::GetWorld();
    RefreshAttackComponents(world, childEntity, mortar);
    // The shared refresh covers damage, reload and range only, so without this line a changed
    // radius would never reach the entity.
    world.Set(childEntity, AttackRadiusComponent{mortar.AttackRadius});
}

} // namespace bridgehold
