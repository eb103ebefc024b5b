#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Camera;
}

namespace bridgehold {

// Where a box in the world shows on the screen, in screen pixels: the projected centre and the
// size of the smallest upright rectangle around its projected corners.
struct ScreenRenderBounds {
    glm::vec2 position{0.0f};
    float width = 0;
    float height = 0;
};

// The box of `size` around `centre` (axis-aligned: the object's rotation and scale are left out,
// as the highlight only needs a rectangle to frame it with), seen through `camera`.
ScreenRenderBounds CalculateScreenRenderBounds(const engine::Camera& camera, const glm::vec3& centre,
                                               const glm::vec3& size);

} // namespace bridgehold
