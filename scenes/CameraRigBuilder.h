#pragma once

namespace engine {
class SceneObject;
}

namespace bridgehold::scenes {

// The camera rig with its three cameras, placed at its main viewpoint: high behind the grid,
// looking up the bridge, so the back row of cells spans most of the screen's width just above
// the wave controls and the bridge climbs the screen to the spawn line near the top. Beside it,
// the three viewpoints the camera manager glides it between. The rig's camera is the main camera.
void BuildCameraRig(engine::SceneObject& parent);

} // namespace bridgehold::scenes
