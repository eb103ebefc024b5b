#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>

namespace engine {

class Canvas;

// The layout box of a UI element, placed inside the rect of its parent's RectTransform.
// The anchors pick a region of the parent (0..1 on each axis); sizeDelta is what the element is
// larger than that region; the pivot (0..1 in its own box) is the point the anchored position
// places, relative to the same point of the anchor region. The object's local scale scales the
// box about the pivot; rotation is not part of the layout.
//
// The top of a chain is a canvas: a screen-space canvas covers the whole screen, a world-space
// one is a box of sizeDelta around its transform.
class RectTransform : public Component {
public:
    const glm::vec2& AnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(const glm::vec2& anchor) { m_anchorMin = anchor; }
    const glm::vec2& AnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(const glm::vec2& anchor) { m_anchorMax = anchor; }
    const glm::vec2& Pivot() const { return m_pivot; }
    void SetPivot(const glm::vec2& pivot) { m_pivot = pivot; }
    glm::vec2 AnchoredPosition() const { return {m_anchoredPosition.x, m_anchoredPosition.y}; }
    // Keeps the depth of the 3-D anchored position.
    void SetAnchoredPosition(const glm::vec2& position);
    const glm::vec3& AnchoredPosition3D() const { return m_anchoredPosition; }
    void SetAnchoredPosition3D(const glm::vec3& position) { m_anchoredPosition = position; }
    const glm::vec2& SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(const glm::vec2& size) { m_sizeDelta = size; }

    // The box in its own units, relative to the pivot.
    UiRect Rect() const;
    // The box on the screen; nothing when it is not under a canvas that is on screen (a
    // world-space canvas without a live camera, or behind it).
    std::optional<UiRect> ScreenRect() const;

    // The RectTransform of the parent object, if it has one.
    RectTransform* ParentRect() const;
    // The canvas at the top of the chain, if any.
    Canvas* RootCanvas() const;

private:
    // Where the box lies in the units of the root of its chain: the pivot point, the size of
    // one own unit, and the box around the pivot.
    struct Placement {
        glm::vec2 pivot{0.0f};
        glm::vec2 scale{1.0f};
        UiRect rect;
    };
    Placement Place() const;

    glm::vec2 m_anchorMin{0.5f};
    glm::vec2 m_anchorMax{0.5f};
    glm::vec2 m_pivot{0.5f};
    glm::vec3 m_anchoredPosition{0.0f};
    glm::vec2 m_sizeDelta{100.0f};
};

} // namespace engine
