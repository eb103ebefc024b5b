#pragma once
#include "engine/core/Ref.h"

#include <glm/vec2.hpp>

namespace engine {

class ScrollRect;
class Selectable;

// What one finger does to the UI. Going down on a widget presses it; lifting over the same
// widget clicks it. A finger that moves further than the drag threshold from where it went down
// scrolls the scroll view it went down in, and then no longer clicks. A slider follows the
// finger instead.
class UiPointer {
public:
    // Screen pixels a finger may wander before a press on a list becomes a scroll.
    static constexpr float kDragThreshold = 25.0f;

    void Down(const glm::vec2& screenPoint);
    void Move(const glm::vec2& screenPoint);
    void Up(const glm::vec2& screenPoint);

private:
    Ref<Selectable> m_pressed;
    Ref<ScrollRect> m_scrollRect;
    glm::vec2 m_start{0.0f};
    glm::vec2 m_last{0.0f};
    bool m_scrolling = false;
};

} // namespace engine
