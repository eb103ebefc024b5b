/*
 * Converts between a scroll position of 0..1 and the anchored position of the content. Both
 * directions measure the content and the viewport in screen pixels, where they can be compared
 * whatever their scales. Scroll turns a finger's movement into a new position and leaves the
 * clamping to SetNormalized.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiError.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

struct Extent {
    UiRect content;
    UiRect viewport;
};

// Gives nothing when either box is missing or off screen; reading then yields 0 and moving does
// nothing.
std::optional<Extent> Measure(const ScrollRect& scroll) {
    const RectTransform* content = scroll.Content();
    const RectTransform* viewport = scroll.Object().GetComponent<RectTransform>();
    if (content == nullptr || viewport == nullptr) {
        return std::nullopt;
    }
    const auto contentRect = content->ScreenRect();
    const auto viewportRect = viewport->ScreenRect();
    if (!contentRect || !viewportRect) {
        return std::nullopt;
    }
    return Extent{*contentRect, *viewportRect};
}

} // namespace

void ScrollRect::SetContent(RectTransform& content) { m_content = RefTo(content); }

float ScrollRect::Normalized(int axis) const {
    const auto extent = Measure(*this);
    if (!extent) {
        return 0.0f;
    }
    const float hidden = extent->content.Size()[axis] - extent->viewport.Size()[axis];
    // With the content from -50 to 550 and the viewport from 0 to 400, 200 pixels are hidden and
    // the position is 50 / 200 = 0.25.
    return hidden > 0 ? (extent->viewport.min[axis] - extent->content.min[axis]) / hidden : 0.0f;
}

glm::vec2 ScrollRect::NormalizedPosition() const { return {Normalized(0), Normalized(1)}; }

void ScrollRect::SetNormalized(int axis, float position) {
    if (std::isnan(position)) {
        throw UiError("a scroll position must be a number from 0 to 1");
    }
    const auto extent = Measure(*this);
    if (!extent) {
        return;
    }
    const float hidden = extent->content.Size()[axis] - extent->viewport.Size()[axis];
    if (hidden <= 0) {
        return;
    }
    RectTransform& content = *m_content.Get();
    // Screen pixels per unit of the content's parent, from the content's own size on screen.
    const float ownSize = content.Rect().Size()[axis] * content.GetTransform().LocalScale()[axis];
    if (ownSize == 0) {
        return;
    }
    // The size on screen includes the content's local scale, but the anchored position does not,
    // so the scale is divided out too. A box of 300 units at scale 2, drawn 1200 pixels wide,
    // gives 2 pixels per unit.
    const float pixelsPerUnit = extent->content.Size()[axis] / std::abs(ownSize);
    const float wantedMin = extent->viewport.min[axis] - std::clamp(position, 0.0f, 1.0f) * hidden;
    glm::vec2 anchored = content.AnchoredPosition();
    // Only the difference is added, so anchors and pivot need no handling here: a shift of -100
    // pixels at 2 pixels per unit moves the content by -50.
    anchored[axis] += (wantedMin - extent->content.min[axis]) / pixelsPerUnit;
    content.SetAnchoredPosition(anchored);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }

void ScrollRect::Scroll(const glm::vec2& screenDelta) {
    const auto extent = Measure(*this);
    if (!extent) {
        return;
    }
    const bool allowed[2] = {m_horizontal, m_vertical};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = extent->content.Size()[axis] - extent->viewport.Size()[axis];
        if (allowed[axis] && hidden > 0 && std::isfinite(screenDelta[axis])) {
            // Content that follows the finger up shows more of its lower part.
            SetNormalized(axis, Normalized(axis) - screenDelta[axis] / hidden);
        }
    }
}

} // namespace engine
