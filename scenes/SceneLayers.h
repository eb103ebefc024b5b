#pragma once

namespace bridgehold::scenes {

// Towers' colliders lie on this layer, so that a finger can tell a tower from the ground.
inline constexpr int TowerLayer = 9;

} // namespace bridgehold::scenes
