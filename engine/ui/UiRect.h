#pragma once
#include <glm/vec2.hpp>

namespace engine {

// An axis-aligned rectangle, in screen pixels or in a rect transform's own units.
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    // Half-open, so that a point on the edge two neighbours share belongs to one of them only.
    bool Contains(const glm::vec2& point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
};

} // namespace engine
