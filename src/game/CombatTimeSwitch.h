#pragma once

namespace engine::ecs {
class World;
}

namespace bridgehold {

// Stops or resumes combat time: the targeting, movement, animation, shooting and damage systems.
// Resuming gives targeting back to the automatic system, unless the player is aiming by hand.
// WorldError when the world lacks one of these systems.
void SwitchCombatSystems(engine::ecs::World& world, bool stopTime);

} // namespace bridgehold
