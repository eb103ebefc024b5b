/*
 * Normalises a ray's direction after checking that its length can be divided by.
 */
#include "engine/physics/Ray.h"

#include "engine/physics/PhysicsError.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace engine {

Ray::Ray(const glm::vec3& origin, const glm::vec3& direction) : m_origin(origin) {
    const float length = glm::length(direction);
    // Components around 1e20 are refused too, since their squares overflow to infinity.
    if (!std::isfinite(length) || length <= 0.0f) {
        throw PhysicsError("a ray needs a finite, non-zero direction");
    }
    m_direction = direction / length;
}

} // namespace engine
