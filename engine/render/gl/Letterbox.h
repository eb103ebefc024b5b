#pragma once
#include "engine/core/LogicalScreen.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

// Where the portrait logical screen lies in a window of any shape: as large as fits, centred,
// with bars on the two sides that are too long. Window pixels here count from the lower left,
// as GL does.
struct Letterbox {
    glm::ivec2 origin{0};
    glm::ivec2 size{1};

    static Letterbox Fit(glm::ivec2 window) {
        window = glm::max(window, glm::ivec2(1));
        const float scale = std::min(static_cast<float>(window.x) / LogicalScreen::kWidth,
                                     static_cast<float>(window.y) / LogicalScreen::kHeight);
        const glm::ivec2 size = glm::clamp(glm::ivec2(glm::round(LogicalScreen::Size() * scale)), glm::ivec2(1), window);
        return {(window - size) / 2, size};
    }

    // A window pixel (x right, y down from the top, as pointers are reported) to a point of the
    // logical screen, pulled onto the screen when it lies on a bar.
    glm::vec2 ToLogical(glm::vec2 windowPoint, int windowHeight) const {
        const glm::vec2 fromLowerLeft{windowPoint.x, static_cast<float>(windowHeight) - windowPoint.y};
        const glm::vec2 logical = (fromLowerLeft - glm::vec2(origin)) / glm::vec2(size) * LogicalScreen::Size();
        return glm::clamp(logical, glm::vec2(0.0f), LogicalScreen::Size());
    }
};

} // namespace engine
