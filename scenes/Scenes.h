#pragma once

namespace bridgehold::scenes {

// Registers the game's scenes ("Loading", "Gameplay") and object templates with the current engine.
void RegisterScenes();
// Starts the game the way a player meets it: the loading scene, which loads the rest.
void StartGame();

} // namespace bridgehold::scenes
