#pragma once

namespace engine {
class SceneObject;
}

namespace bridgehold::scenes {

// The drone manager with its drone and the area it crosses.
void BuildDroneManager(engine::SceneObject& managers);
// The drone's two reward screens.
void BuildDroneScreens();

} // namespace bridgehold::scenes
