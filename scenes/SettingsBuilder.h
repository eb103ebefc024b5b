#pragma once

namespace engine {
class SceneObject;
}

namespace bridgehold::scenes {

// The player's settings, the sound and music managers with a source for every sound, and the
// vibrations.
void BuildSoundManagers(engine::SceneObject& managers);
// The settings button under the top bar and the settings screen it opens, registered with the
// scene's GlobalReferenceManager.
void BuildSettings();

} // namespace bridgehold::scenes
