/*
 * Follows one finger from press to lift and decides whether it clicks, drags a widget or scrolls a
 * list. Down remembers the widget and the scroll view under the finger, Move offers each step to
 * the widget first, and Up clicks only if the widget is still held.
 */
#include "engine/ui/UiPointer.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiHitTest.h"

#include <glm/geometric.hpp>

namespace engine {
namespace {

ScrollRect* ScrollRectAbove(const RectTransform& element) {
    for (const RectTransform* rect = &element; rect != nullptr; rect = rect->ParentRect()) {
        ScrollRect* scroll = rect->Object().GetComponent<ScrollRect>();
        if (scroll != nullptr && scroll->Enabled()) {
            return scroll;
        }
    }
    return nullptr;
}

} // namespace

void UiPointer::Down(const glm::vec2& screenPoint) {
    m_pressed = {};
    m_scrollRect = {};
    m_scrolling = false;
    m_start = m_last = screenPoint;
    const RectTransform* hit = RaycastUi(screenPoint);
    if (hit == nullptr) {
        return;
    }
    if (Selectable* widget = WidgetFor(*hit)) {
        m_pressed = RefTo(*widget);
        // A press already counts as a drag, so a slider jumps to the finger before it moves.
        widget->Drag(screenPoint);
    }
    if (ScrollRect* scroll = ScrollRectAbove(*hit)) {
        m_scrollRect = RefTo(*scroll);
    }
}

void UiPointer::Move(const glm::vec2& screenPoint) {
    const glm::vec2 delta = screenPoint - m_last;
    m_last = screenPoint;
    if (Selectable* pressed = m_pressed.Get(); pressed != nullptr && pressed->Drag(screenPoint)) {
        return;
    }
    ScrollRect* scroll = m_scrollRect.Get();
    if (scroll == nullptr) {
        return;
    }
    if (!m_scrolling) {
        // Measured from the press and not from the last step, so a slow movement in small steps
        // also becomes a scroll.
        if (glm::distance(screenPoint, m_start) <= kDragThreshold) {
            return;
        }
        m_scrolling = true;
        // Letting go of the widget keeps the lift at the end of a scroll from clicking it.
        m_pressed = {};
        // The first step covers the whole way from the press, so the content stays under the finger.
        scroll->Scroll(screenPoint - m_start);
        return;
    }
    scroll->Scroll(delta);
}

void UiPointer::Up(const glm::vec2& screenPoint) {
    Selectable* pressed = m_pressed.Get();
    m_pressed = {};
    m_scrollRect = {};
    m_scrolling = false;
    // The widget must be the one hit at the lift point too; sliding off it or covering it cancels
    // the click.
    if (pressed != nullptr && WidgetAt(screenPoint) == pressed) {
        pressed->Click();
    }
}

} // namespace engine
