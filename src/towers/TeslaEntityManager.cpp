/*
 * Mirrors a tesla's stats onto its child entity in the combat world. The overrides check the
 * tower's kind and pass it to the overloads for Tesla, which leave the common stats to the shared
 * helpers and write the strike's own values themselves.
 */
#include "src/towers/TeslaEntityManager.h"

#include "engine/ecs/World.h"
#include "src/towers/AttackEntityComponents.h"
#include "src/combat/CombatExceptions.h"
#include "src/combat/CombatWorld.h"
#include "src/combat/components/TowerEntityComponents.h"
#include "src/towers/KindCast.h"
#include "src/towers/Tesla.h"

namespace bridgehold {
namespace {

Tesla& AsTesla(Tower& tower) {
    return KindCast<Tesla, WrongTowerKindException>(tower, "TeslaEntityManager serves teslas only");
}

} // namespace

// The cast also selects the overload: with a plain Tower& the call would resolve to this same
// method and never end.
void TeslaEntityManager::CreateEntity(engine::ecs::Entity childEntity, Tower& tower) { CreateEntity(childEntity, AsTesla(tower)); }

void TeslaEntityManager::RefreshEntity(engine::ecs::Entity childEntity, Tower& tower) { RefreshEntity(childEntity, AsTesla(tower)); }

void TeslaEntityManager::CreateEntity(engine::ecs::Entity childEntity, Tesla& tesla) {
    engine::ecs::World& world = CombatWorld::GetWorld();
    world.Add(childEntity, TeslaEntity{});
    // A new tesla is ready after a tenth of a second, where a mortar waits a full one.
    AddAttackComponents(world, childEntity, tesla, 0.1f);
    world.Add(childEntity, TeslaAttackComponent{tesla.AttackCount, tesla.AttackTransitionMaxRange});
}

void TeslaEntityManager::RefreshEntity(engine::ecs::Entity childEntity, Tesla& tesla) {
    engine::ecs::World& world = CombatWorld::GetWorld();
    RefreshAttackComponents(world, childEntity, tesla);
    // Count and jump range share one component, so both are written even when only one has
    // changed.
    world.Set(childEntity, TeslaAttackComponent{tesla.AttackCount, tesla.AttackTransitionMaxRange});
}

} // namespace bridgehold
