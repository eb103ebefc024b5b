#pragma once

namespace engine {
class SceneObject;
}

namespace bridgehold::scenes {

// The managers of the course of play, placed after the managers they load, in start order.
void BuildGameFlowManagers(engine::SceneObject& managers);
// The lose screen, and the overlay that hides the scene until the game is loaded.
void BuildGameFlowScreens();

} // namespace bridgehold::scenes
