#pragma once
#include <glm/vec3.hpp>

namespace engine {

// What a world-space canvas needs of the camera that looks at it. The render layer's cameras
// implement it; the UI does not depend on how they project.
class ICanvasCamera {
public:
    virtual ~ICanvasCamera() = default;
    // x and y in screen pixels (origin lower left), z the distance in front of the camera
    // (zero or less: behind it).
    virtual glm::vec3 WorldToScreenPoint(const glm::vec3& world) const = 0;
};

} // namespace engine
