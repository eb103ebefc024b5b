/*
 * Finds where a ray enters a box by cutting it against the pair of planes on each axis: the latest
 * entry and the earliest exit bound the stretch inside the box. Distances are multiples of the
 * direction's length, which Collider::Raycast leaves unnormalised so that they hold in world space
 * too.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/PhysicsError.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

void BoxCollider::SetSize(const glm::vec3& size) {
    if (size.x < 0 || size.y < 0 || size.z < 0) {
        throw PhysicsError("a box collider's size must not be negative");
    }
    m_size = size;
}

std::optional<Collider::LocalHit> BoxCollider::IntersectLocal(const glm::vec3& origin, const glm::vec3& direction) const {
    const glm::vec3 low = m_center - m_size * 0.5f;
    const glm::vec3 high = m_center + m_size * 0.5f;
    float entry = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int entryAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these planes never crosses them, and dividing could give 0/0; it
        // misses unless it starts between them or on one.
        if (direction[axis] == 0.0f) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float enters = (low[axis] - origin[axis]) / direction[axis];
        float leaves = (high[axis] - origin[axis]) / direction[axis];
        if (enters > leaves) {
            std::swap(enters, leaves);
        }
        // Size 2 around the origin, ray from (-3, 0, 0) along +x: x gives 2 to 4, so the hit is at
        // 2 with normal (-1, 0, 0).
        if (enters > entry) {
            entry = enters;
            entryAxis = axis;
        }
        exit = std::min(exit, leaves);
    }
    // An entry behind the origin means the ray starts inside the box.
    if (entryAxis < 0 || entry > exit || entry < 0.0f) {
        return std::nullopt;
    }
    glm::vec3 normal(0.0f);
    normal[entryAxis] = direction[entryAxis] > 0.0f ? -1.0f : 1.0f;
    return LocalHit{entry, normal};
}

} // namespace engine
