#pragma once
#include <glm/vec3.hpp>

namespace engine {

// A half-line in world space. The direction is normalised on construction, so a distance along
// the ray is a distance in world units.
class Ray {
public:
    // Throws PhysicsError for a zero or non-finite direction.
    Ray(const glm::vec3& origin, const glm::vec3& direction);

    const glm::vec3& Origin() const { return m_origin; }
    const glm::vec3& Direction() const { return m_direction; }
    glm::vec3 GetPoint(float distance) const { return m_origin + m_direction * distance; }

private:
    glm::vec3 m_origin;
    glm::vec3 m_direction;
};

} // namespace engine
