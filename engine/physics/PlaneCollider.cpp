/*
 * Intersects a local-space ray with a bounded horizontal rectangle by finding the distance to its
 * plane, then testing the point reached against the half sizes.
 */
#include "engine/physics/PlaneCollider.h"

#include "engine/physics/PhysicsError.h"

#include <cmath>

namespace engine {

void PlaneCollider::SetSize(const glm::vec2& size) {
    if (size.x < 0 || size.y < 0) {
        throw PhysicsError("a plane collider's size must not be negative");
    }
    m_size = size;
}

std::optional<Collider::LocalHit> PlaneCollider::IntersectLocal(const glm::vec3& origin, const glm::vec3& direction) const {
    if (direction.y == 0.0f) {
        return std::nullopt; // parallel to the plane
    }
    // From y 10 with direction y -2 and the centre at y 0 this gives 5; a plane behind the origin
    // gives a negative distance.
    const float distance = (m_center.y - origin.y) / direction.y;
    if (distance < 0.0f) {
        return std::nullopt;
    }
    const glm::vec3 point = origin + direction * distance;
    // The edge itself counts as a hit.
    if (std::abs(point.x - m_center.x) > m_size.x * 0.5f || std::abs(point.z - m_center.z) > m_size.y * 0.5f) {
        return std::nullopt;
    }
    return LocalHit{distance, glm::vec3(0.0f, direction.y > 0.0f ? -1.0f : 1.0f, 0.0f)};
}

} // namespace engine
