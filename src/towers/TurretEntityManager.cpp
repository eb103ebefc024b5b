/*
 * Gives a turret's child entity its tag and attack components, and later refreshes the attack
 * part. Calls through the general interface are first narrowed to Turret, then passed to the
 * overload that does the work.
 */
#include "src/towers/TurretEntityManager.h"

#include "engine/ecs/World.h"
#include "src/towers/AttackEntityComponents.h"
#include "src/combat/CombatExceptions.h"
#include "src/combat/CombatWorld.h"
#include "src/combat/components/TowerEntityComponents.h"
#include "src/towers/KindCast.h"
#include "src/towers/Turret.h"

namespace bridgehold {
namespace {

Turret& AsTurret(Tower& tower) {
    return KindCast<Turret, WrongTowerKindException>(tower, "TurretEntityManager serves turrets only");
}

} // namespace

// AsTurret returns a Turret&, so overload resolution picks the Turret version and this does not
// call itself.
void TurretEntityManager::CreateEntity(engine::ecs::Entity childEntity, Tower& tower) { CreateEntity(childEntity, AsTurret(tower)); }

void TurretEntityManager::RefreshEntity(engine::ecs::Entity childEntity, Tower& tower) { RefreshEntity(childEntity, AsTurret(tower)); }

void TurretEntityManager::CreateEntity(engine::ecs::Entity childEntity, Turret& turret) {
    engine::ecs::World& world = CombatWorld::GetWorld();
    world.Add(childEntity, TurretEntity{});
    AddAttackComponents(world, childEntity, turret, 0.1f);
}

// The tag is not added again; it stays from CreateEntity.
void TurretEntityManager::RefreshEntity(engine::ecs::Entity childEntity, Turret& turret) {
    RefreshAttackComponents(CombatWorld::GetWorld(), childEntity, turret);
}

} // namespace bridgehold
