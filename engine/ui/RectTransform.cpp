/*
 * Works out where a UI box lies by climbing its chain of parents. Place recurses to the root and
 * comes back down, turning anchors, size and pivot into root units; ScreenRect then has the root
 * canvas map the corners of that box to pixels. Nothing is cached, so a setter called anywhere in
 * the chain shows in the next query.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <array>
#include <limits>

#include <glm/common.hpp>

namespace engine {

void RectTransform::SetAnchoredPosition(const glm::vec2& position) {
    m_anchoredPosition.x = position.x;
    m_anchoredPosition.y = position.y;
}

RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = GetTransform().Parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
    const RectTransform* top = this;
    // The climb ends where the parent object has no RectTransform, so a canvas nested inside
    // another one is passed over.
    while (const RectTransform* parent = top->ParentRect()) {
        top = parent;
    }
    return top->Object().GetComponent<Canvas>();
}

RectTransform::Placement RectTransform::Place() const {
    Placement placement;
    glm::vec2 size;
    if (const RectTransform* parent = ParentRect()) {
        const Placement outer = parent->Place();
        // Anchors are measured in the parent's own units around its pivot. In a parent spanning
        // -100 to 100, anchors 0.25 and 0.75 give -50 and 50, and a size delta of 20 makes the box
        // 120 wide.
        const glm::vec2 anchorLow = outer.rect.min + m_anchorMin * outer.rect.Size();
        const glm::vec2 anchorHigh = outer.rect.min + m_anchorMax * outer.rect.Size();
        size = anchorHigh - anchorLow + m_sizeDelta;
        const glm::vec2 pivotInParent = anchorLow + (anchorHigh - anchorLow) * m_pivot + AnchoredPosition();
        placement.pivot = outer.pivot + outer.scale * pivotInParent;
        const glm::vec3& localScale = GetTransform().LocalScale();
        placement.scale = outer.scale * glm::vec2(localScale.x, localScale.y);
    } else if (const Canvas* canvas = Object().GetComponent<Canvas>();
               canvas != nullptr && canvas->RenderMode() == CanvasRenderMode::ScreenSpaceOverlay) {
        // Root units of a screen-space canvas are screen pixels divided by its scale factor,
        // with the origin at the lower left corner of the screen.
        size = canvas->Size();
        // This puts the lower left corner of the root box at zero, whatever its pivot is.
        placement.pivot = m_pivot * size;
    } else {
        size = m_sizeDelta;
    }
    placement.rect = {-m_pivot * size, (glm::vec2(1.0f) - m_pivot) * size};
    return placement;
}

UiRect RectTransform::Rect() const { return Place().rect; }

std::optional<UiRect> RectTransform::ScreenRect() const {
    const Canvas* canvas = RootCanvas();
    if (canvas == nullptr) {
        return std::nullopt;
    }
    const Placement placement = Place();
    const glm::vec2 low = placement.pivot + placement.scale * placement.rect.min;
    const glm::vec2 high = placement.pivot + placement.scale * placement.rect.max;
    // A negative scale can swap low and high, so the bounds are gathered afresh from all four
    // mapped corners.
    const std::array<glm::vec2, 4> corners = {low, high, glm::vec2(low.x, high.y), glm::vec2(high.x, low.y)};

    UiRect screen{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    for (const glm::vec2& corner : corners) {
        const auto point = canvas->RootToScreen(corner);
        if (!point) {
            return std::nullopt;
        }
        screen.min = glm::min(screen.min, *point);
        screen.max = glm::max(screen.max, *point);
    }
    return screen;
}

} // namespace engine
