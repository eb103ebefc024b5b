/*
 * Translates an attacking tower's stats into components on its child entity, in full at creation
 * and in part on a refresh. The refresh leaves out health, the running timer and the target, so an
 * upgrade neither heals the tower nor cuts short a reload in progress.
 */
#include "src/towers/AttackEntityComponents.h"

#include "engine/ecs/World.h"
#include "src/combat/components/TowerEntityComponents.h"
#include "src/towers/AttackingTower.h"

namespace bridgehold {

void AddAttackComponents(engine::ecs::World& world, engine::ecs::Entity childEntity, const AttackingTower& tower,
                         float firstShotDelay) {
    world.Add(childEntity, HealthComponent{tower.GetMaxHealth()});
    world.Add(childEntity, AttackDamageComponent{tower.AttackDamage});
    world.Add(childEntity, AttackRangeComponent{tower.RangeMax});
    world.Add(childEntity, AttackTimerStateComponent{firstShotDelay});
    // The tower stores shots per second, the component seconds per shot: a speed of 4 gives 0.25.
    // The speed must therefore not be 0.
    world.Add(childEntity, AttackTimerOriginalComponent{1.0f / tower.AttackSpeed});
    world.Add(childEntity, TargetPositionComponent{});
}

void RefreshAttackComponents(engine::ecs::World& world, engine::ecs::Entity childEntity, const AttackingTower& tower) {
    world.Set(childEntity, AttackDamageComponent{tower.AttackDamage});
    world.Set(childEntity, AttackTimerOriginalComponent{1.0f / tower.AttackSpeed});
    world.Set(childEntity, AttackRangeComponent{tower.RangeMax});
}

} // namespace bridgehold
