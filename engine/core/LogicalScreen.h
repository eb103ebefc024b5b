#pragma once
#include <glm/vec2.hpp>

namespace engine {

// Every screen position in the game is measured on this portrait screen, in pixels, with (0, 0)
// at the bottom-left corner and y growing upwards. A real window scales it to fit.
struct LogicalScreen {
    static constexpr float kWidth = 1080.0f;
    static constexpr float kHeight = 1920.0f;
    static constexpr float kAspect = kWidth / kHeight;
    static constexpr glm::vec2 Size() { return {kWidth, kHeight}; }
};

} // namespace engine
