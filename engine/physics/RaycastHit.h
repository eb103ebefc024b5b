#pragma once
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class SceneObject;

// Where a ray met a collider. The collider is held weakly: a hit kept past the end of the frame
// answers null once its object has been destroyed.
struct RaycastHit {
    glm::vec3 point{0.0f};
    // Unit length, facing back towards the ray's side of the surface.
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Ref<Collider> collider;

    SceneObject* Object() const;
};

} // namespace engine
