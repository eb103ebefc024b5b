/*
 * Clears the two unneeded layers from a camera's culling mask, keeping its other bits.
 */
#include "src/camera/CamerExtensions.h"

#include "engine/render/Camera.h"

namespace bridgehold {

void CamerExtensions::HideNotNecessary(engine::Camera& camera) {
    camera.SetCullingMask(camera.CullingMask() & ~NotNecessaryMask);
}

} // namespace bridgehold
