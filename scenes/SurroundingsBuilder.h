#pragma once

namespace engine {
class SceneObject;
}

namespace bridgehold::scenes {

// What lies around the bridge: the river it crosses, the near bank the grid stands on and the
// far bank the enemies come from. Scenery only; nothing walks on it.
void BuildSurroundings(engine::SceneObject& parent);

} // namespace bridgehold::scenes
