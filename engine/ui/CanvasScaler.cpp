/*
 * Works out how many screen pixels one canvas unit takes, either as a fixed factor or from the
 * screen's size against the reference; the setters keep out values that would break that
 * calculation.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/ui/UiError.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::SetReferenceResolution(const glm::vec2& resolution) {
    // The negated comparisons also catch NaN; ScaleFactor divides by both sides.
    if (!(resolution.x > 0) || !(resolution.y > 0) || !std::isfinite(resolution.x) || !std::isfinite(resolution.y)) {
        throw UiError("a canvas scaler's reference resolution needs a positive width and height");
    }
    m_referenceResolution = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    // std::clamp would let NaN through.
    if (std::isnan(match)) {
        throw UiError("a canvas scaler's width-or-height match must be a number from 0 to 1");
    }
    m_matchWidthOrHeight = std::clamp(match, 0.0f, 1.0f);
}

void CanvasScaler::SetConstantScaleFactor(float factor) {
    if (!(factor > 0) || !std::isfinite(factor)) {
        throw UiError("a canvas scaler's scale factor must be positive");
    }
    m_constantScaleFactor = factor;
}

float CanvasScaler::ScaleFactor() const {
    if (m_scaleMode == CanvasScaleMode::ConstantPixelSize) {
        return m_constantScaleFactor;
    }
    const glm::vec2 screen = Screen::Size();
    const float widthLog = std::log2(screen.x / m_referenceResolution.x);
    const float heightLog = std::log2(screen.y / m_referenceResolution.y);
    // At four times the reference width, equal height and match 0.5, the logs are 2 and 0, their
    // blend 1 and the factor 2.
    return std::exp2(widthLog + (heightLog - widthLog) * m_matchWidthOrHeight);
}

} // namespace engine
