#pragma once
#include "engine/ecs/Entity.h"

namespace engine::ecs {
class World;
}

namespace bridgehold {

class AttackingTower;

// The components turret, mortar and tesla child entities share, with the tower's stats.
// The first shot comes after `firstShotDelay` seconds.
void AddAttackComponents(engine::ecs::World& world, engine::ecs::Entity childEntity, const AttackingTower& tower,
                         float firstShotDelay);
// Damage, reload and range from the tower's current stats.
void RefreshAttackComponents(engine::ecs::World& world, engine::ecs::Entity childEntity, const AttackingTower& tower);

} // namespace bridgehold
