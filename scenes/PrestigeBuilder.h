#pragma once

namespace engine {
class SceneObject;
}

namespace bridgehold::scenes {

// The prestige manager, among the managers the save feeds.
void BuildPrestigeManager(engine::SceneObject& managers);
// The prestige button under the top bar and its window: the way to the next prestige and the tree.
void BuildPrestige();

} // namespace bridgehold::scenes
