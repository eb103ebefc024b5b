#pragma once
#include <cstdint>

namespace engine {
class Camera;
}

namespace bridgehold {

// The scenery and overlays that only stand in the way while the grid-upgrade view is shown lie
// on two render layers. They come back when the rig's arrangement sets the masks afresh
// (CameraSettings), so that no sequence of calls can leave them inverted.
class CamerExtensions {
public:
    static constexpr int SceneryLayer = 8;
    static constexpr int OverlayLayer = 10;
    static constexpr std::uint32_t NotNecessaryMask = (1u << SceneryLayer) | (1u << OverlayLayer);

    // Clears both layers' bits whatever they were, so a second call changes nothing.
    static void HideNotNecessary(engine::Camera& camera);
};

} // namespace bridgehold
