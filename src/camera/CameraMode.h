#pragma once

namespace bridgehold {

// The camera rig's three viewpoints: the battlefield, the repair view and the grid-upgrade view.
enum class CameraMode { Main = 0, RepairMode = 1, GridMode = 2 };

} // namespace bridgehold
