#pragma once

namespace engine {
class SceneObject;
}

namespace bridgehold::scenes {

// The rating panel, off screen to the right until the game offers it, registered with the
// scene's GlobalReferenceManager.
void BuildRateUs();

// The contact links (feedback mail, privacy policy, terms of service) and the version label, as
// one box under `parent` for the settings panel to hold.
engine::SceneObject& BuildSettingsContact(engine::SceneObject& parent);

} // namespace bridgehold::scenes
