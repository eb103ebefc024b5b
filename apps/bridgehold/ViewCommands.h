#pragma once
#include <array>

namespace bridgehold {

class HeadlessSession;

// The protocol's names of the camera's viewpoints, in the order of CameraMode.
inline constexpr std::array<const char*, 3> kViewpointNames{"main", "repair", "grid"};

// camera VIEWPOINT: glides the camera rig there.
// mode MODE: switches the interaction mode (normal, repair or grid) with its viewpoint and the
// layers the grid-upgrade view hides, as the modes' views do when they open and close.
void RegisterViewCommands(HeadlessSession& session);

} // namespace bridgehold
