#pragma once
#include <glm/vec4.hpp>

namespace bridgehold {

// The two colours the mode toggle buttons switch between.
struct UIConstants {
    static constexpr glm::vec4 Red{1, 0, 0, 1};
    static constexpr glm::vec4 White{1, 1, 1, 1};
};

} // namespace bridgehold
