/*
 * Gathers the removals in a local buffer while the query runs in parallel and applies them before
 * returning, so the caller finds the towers already without targets.
 */
#include "src/combat/targeting/TowerTargets.h"

#include "engine/ecs/World.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"

namespace bridgehold {

void ClearTowerTargets(engine::ecs::World& world) {
    engine::ecs::CommandBuffer removals;
    world.CreateQuery().All<HasTargetComponent>().None<EnemyEntity>().ForEachParallel(
        [&removals](engine::ecs::Entity tower) { removals.Remove<HasTargetComponent>(tower); });
    removals.Playback(world);
}

} // namespace bridgehold
