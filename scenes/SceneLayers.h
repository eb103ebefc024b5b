#pragma once
#include "engine/physics/Physics.h"

#include <cstdint>

namespace bridgehold::scenes {

// The scene-object layers the gameplay scene gives meaning to.

// Every tower's collider: what a finger picks up, and what a carried tower's finger looks
// through to find the ground.
inline constexpr int TowerLayer = 9;
inline constexpr std::uint32_t TowerLayersMask = 1u << TowerLayer;

// The ground under a carried tower: only the drag's own ray finds it, so that no other touch
// ever takes the battlefield's floor for something to act on.
inline constexpr int CarryGroundLayer = engine::Physics::kIgnoreRaycastLayer;

} // namespace bridgehold::scenes
