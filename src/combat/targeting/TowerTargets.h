#pragma once

namespace engine::ecs {
class World;
}

namespace bridgehold {

// Takes the target from every tower (every entity with a target that is not an enemy) at once.
// Both targeting systems do this whenever they start running, so a switch between automatic and
// manual aiming lets every tower choose anew. Enemies keep their own targets.
void ClearTowerTargets(engine::ecs::World& world);

} // namespace bridgehold
