#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec2.hpp>

namespace engine {

class RectTransform;

// A scroll view: the content rect moves inside the scroll view's own rect (the viewport) and
// always keeps covering it. The normalized position is 0..1 on each axis: 0 shows the content's
// left or bottom end, 1 its right or top end. Horizontal and Vertical only allow or forbid
// scrolling by finger; code can always set the position.
class ScrollRect : public Component {
public:
    RectTransform* Content() const { return m_content.Get(); }
    void SetContent(RectTransform& content);
    bool Horizontal() const { return m_horizontal; }
    void SetHorizontal(bool horizontal) { m_horizontal = horizontal; }
    bool Vertical() const { return m_vertical; }
    void SetVertical(bool vertical) { m_vertical = vertical; }

    // 0 on an axis where the content is no larger than the viewport.
    glm::vec2 NormalizedPosition() const;
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    // Clamped to 0..1; throws UiError on a value that is not a number.
    void SetVerticalNormalizedPosition(float position);

    // Moves the content with a finger that moved by this many screen pixels, on the axes that
    // allow it, no further than its ends.
    void Scroll(const glm::vec2& screenDelta);

private:
    float Normalized(int axis) const;
    void SetNormalized(int axis, float position);

    Ref<RectTransform> m_content;
    bool m_horizontal = false;
    bool m_vertical = true;
};

} // namespace engine
