#pragma once

namespace engine {
class SceneObject;
}

namespace bridgehold::scenes {

// The crate drops beside the front rows, across the grid from the shredder: the manager and its
// crate.
void BuildCrates(engine::SceneObject& battlefield);
// The round countdown of the crates, on the HUD.
void BuildCrateView();

} // namespace bridgehold::scenes
