#pragma once

namespace engine {
class SceneObject;
}

namespace bridgehold::scenes {

// The camera rig with its three cameras, placed at its main viewpoint: high behind the grid,
// looking down the bridge, so the whole walkable width is in the picture from the spawn line
// near the top down to the grid above the wave controls, where the deck's edges meet the
// screen's sides: any higher and the grid's cells grow too small for a finger. Beside it, the three viewpoints the
// camera manager glides it between. The rig's camera is the main camera.
void BuildCameraRig(engine::SceneObject& parent);

} // namespace bridgehold::scenes
