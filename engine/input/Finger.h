#pragma once
#include <glm/vec2.hpp>

namespace engine {

// A finger on the screen, as the touch events hand it out.
struct Finger {
    int index = 0;
    glm::vec2 screenPosition{0.0f};
    glm::vec2 startScreenPosition{0.0f};
    // Whether it went down over UI that takes touches; such a finger belongs to the UI, not to
    // the battlefield, wherever it moves.
    bool startedOverUi = false;
    // Real time (Time::RealTime) when it went down.
    double downTime = 0;

    // Whether its current position is over UI that takes touches.
    bool IsOverUi() const;
};

} // namespace engine
