#pragma once
#include <array>

namespace bridgehold {

class HeadlessSession;

// The protocol's names of the camera's viewpoints, in the order of CameraMode.
inline constexpr std::array<const char*, 3> kViewpointNames{"main", "repair", "grid"};

// camera VIEWPOINT: glides the camera rig there, as the repair and grid-upgrade mode views do
// when they open and close.
void RegisterCameraCommands(HeadlessSession& session);

} // namespace bridgehold
