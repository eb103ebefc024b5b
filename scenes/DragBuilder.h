#pragma once

namespace engine {
class SceneObject;
}

namespace bridgehold::scenes {

// The player's hand on the battlefield under `parent`: the drag controller, the ground a carried
// tower moves over, the shredder beside the grid, the range ring, the merge highlights' manager
// and the carried tower's stats tabs. Connects them to the tower and gameplay managers of the
// managers stage.
void BuildHand(engine::SceneObject& parent);

} // namespace bridgehold::scenes
