#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Screen.h"

#include <glm/vec2.hpp>

namespace engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// Sizes a canvas for the screen it is shown on. Scaling with the screen size lays the UI out for
// the reference screen and scales it to the real one, matching its width (0), its height (1) or
// a blend of the two; the blend is taken on a logarithmic scale, so that a screen twice as wide
// and half as high as the reference gives factor 1 at the midpoint.
class CanvasScaler : public Component {
public:
    CanvasScaleMode ScaleMode() const { return m_scaleMode; }
    void SetScaleMode(CanvasScaleMode mode) { m_scaleMode = mode; }
    const glm::vec2& ReferenceResolution() const { return m_referenceResolution; }
    // Throws UiError unless both sides are positive.
    void SetReferenceResolution(const glm::vec2& resolution);
    float MatchWidthOrHeight() const { return m_matchWidthOrHeight; }
    // Clamped to 0..1; throws UiError on a value that is not a number.
    void SetMatchWidthOrHeight(float match);
    // The factor used in constant-pixel-size mode. Throws UiError unless positive.
    void SetConstantScaleFactor(float factor);

    // Screen pixels per canvas unit for the current screen.
    float ScaleFactor() const;

private:
    CanvasScaleMode m_scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    glm::vec2 m_referenceResolution{Screen::kLogicalWidth, Screen::kLogicalHeight};
    float m_matchWidthOrHeight = 0.0f;
    float m_constantScaleFactor = 1.0f;
};

} // namespace engine
