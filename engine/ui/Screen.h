#pragma once
#include "engine/core/LogicalScreen.h"

#include <glm/vec2.hpp>

namespace engine {

// The size of the screen in pixels. Screen points have their origin at the lower left corner
// and y pointing up, the same way as the anchors of rect transforms. Headless runs keep the
// logical screen; the window sets its own size.
class Screen {
public:
    static constexpr float kLogicalWidth = LogicalScreen::kWidth;
    static constexpr float kLogicalHeight = LogicalScreen::kHeight;

    static glm::vec2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    // Throws UiError unless both sides are finite and positive.
    static void SetSize(const glm::vec2& pixels);
    static bool Contains(const glm::vec2& point);
};

} // namespace engine
