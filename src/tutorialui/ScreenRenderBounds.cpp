/*
 * Projects the eight corners of a box and takes the width and height from their lowest and highest
 * screen coordinates.
 */
#include "src/tutorialui/ScreenRenderBounds.h"

#include "engine/render/Camera.h"

#include <glm/common.hpp>

#include <limits>

namespace bridgehold {

ScreenRenderBounds CalculateScreenRenderBounds(const engine::Camera& camera, const glm::vec3& centre,
                                               const glm::vec3& size) {
    // The limits start the wrong way round so that the first corner replaces both.
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 choose the side on x, y and z: corner 5 is (0.5, -0.5, 0.5).
        const glm::vec3 side((corner & 1) != 0 ? 0.5f : -0.5f, (corner & 2) != 0 ? 0.5f : -0.5f,
                             (corner & 4) != 0 ? 0.5f : -0.5f);
        const glm::vec3 screen = camera.WorldToScreenPoint(centre + side * size);
        low = glm::min(low, glm::vec2(screen));
        high = glm::max(high, glm::vec2(screen));
    }
    const glm::vec2 extent = glm::abs(high - low);
    return {glm::vec2(camera.WorldToScreenPoint(centre)), extent.x, extent.y};
}

} // namespace bridgehold
