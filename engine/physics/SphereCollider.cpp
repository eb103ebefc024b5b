/*
 * Intersects a local-space ray with a sphere by solving a quadratic for the nearer crossing, and
 * reports the outward normal there.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/PhysicsError.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    if (radius < 0) {
        throw PhysicsError("a sphere collider's radius must not be negative");
    }
    m_radius = radius;
}

std::optional<Collider::LocalHit> SphereCollider::IntersectLocal(const glm::vec3& origin, const glm::vec3& direction) const {
    // Solve |origin + t direction - center| = radius for the smaller t.
    const glm::vec3 offset = origin - m_center;
    // The direction need not be unit length, so a stays in the formula. With b as half the usual
    // linear term, the factors 2 and 4 drop out.
    const float a = glm::dot(direction, direction);
    const float b = glm::dot(offset, direction);
    const float c = glm::dot(offset, offset) - m_radius * m_radius;
    if (c < 0.0f) {
        return std::nullopt; // the ray starts inside
    }
    const float discriminant = b * b - a * c;
    if (discriminant < 0.0f || a == 0.0f) {
        return std::nullopt;
    }
    // Offset (0, 0, -5), direction (0, 0, 2) and radius 1 give a = 4, b = -10, c = 24, hence (10 -
    // 2) / 4 = 2. A negative result means the sphere lies behind the origin.
    const float distance = (-b - std::sqrt(discriminant)) / a;
    if (distance < 0.0f) {
        return std::nullopt;
    }
    const glm::vec3 normal = offset + direction * distance;
    // With radius 0 the hit can fall on the centre, where normalising would divide by zero.
    return LocalHit{distance, glm::length(normal) > 0.0f ? glm::normalize(normal) : -direction};
}

} // namespace engine
