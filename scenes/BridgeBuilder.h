#pragma once

namespace engine {
class SceneObject;
}

namespace bridgehold::scenes {

// The far end of the bridge's deck, a little beyond the spawn line, and half its width: the
// scenery around the bridge is laid out from them.
inline constexpr float BridgeFarEndZ = -74;
inline constexpr float BridgeHalfWidth = 11;

// The bridge the enemies walk along to the grid: from the spawn line at its far end (lowest z)
// to just past the crate spawn point behind the grid, with the two "SpawnLineFlag" flags at the
// spawn line's ends marking its sides. Builds the lane grid on it and registers the crate spawn
// point, where enemies head when no tower is left, in the GlobalReferenceManager.
void BuildBridge(engine::SceneObject& parent, engine::SceneObject& crateSpawnPoint);

} // namespace bridgehold::scenes
