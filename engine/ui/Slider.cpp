/*
 * Keeps a number inside a range and reports its changes. Every setter ends in Apply, which clamps,
 * rounds if asked, and raises the event only when the stored value really differs. A finger's
 * place along the rect becomes a 0..1 share and takes the same path.
 */
#include "engine/ui/Slider.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiError.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetRange(float min, float max) {
    if (!std::isfinite(min) || !std::isfinite(max) || min > max) {
        throw UiError("a slider's range needs finite ends with the minimum at most the maximum");
    }
    m_minValue = min;
    m_maxValue = max;
    // The old value is fitted again, so narrowing the range can itself raise the event.
    Apply(m_value, true);
}

void Slider::SetValue(float value) { Apply(value, true); }

void Slider::SetValueWithoutNotify(float value) { Apply(value, false); }

void Slider::Apply(float value, bool notify) {
    if (std::isnan(value)) {
        throw UiError("a slider's value must be a number");
    }
    float fitted = std::clamp(value, m_minValue, m_maxValue);
    const float lowestWhole = std::ceil(m_minValue);
    const float highestWhole = std::floor(m_maxValue);
    // Rounding must not step past an end that is not whole itself; a range without a whole
    // number in it keeps the plain value.
    if (m_wholeNumbers && lowestWhole <= highestWhole) {
        // In a range of 0.5 to 2.5, the value 2.5 rounds to 3 and is brought back to 2.
        fitted = std::clamp(std::round(fitted), lowestWhole, highestWhole);
    }
    if (fitted == m_value) {
        return;
    }
    m_value = fitted;
    if (notify) {
        m_onValueChanged.Invoke(m_value);
    }
}

float Slider::NormalizedValue() const {
    const float span = m_maxValue - m_minValue;
    return span > 0 ? (m_value - m_minValue) / span : 0.0f;
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(m_minValue + (m_maxValue - m_minValue) * normalized);
}

void Slider::SetWholeNumbers(bool whole) {
    m_wholeNumbers = whole;
    Apply(m_value, true);
}

bool Slider::OnPointerDrag(const glm::vec2& screenPoint) {
    const RectTransform* rect = Object().GetComponent<RectTransform>();
    const auto screen = rect != nullptr ? rect->ScreenRect() : std::nullopt;
    if (screen && screen->Size().x > 0) {
        // On a rect from 100 to 300, a finger at 150 gives 0.25; in a range of 0 to 8 that is the
        // value 2.
        SetNormalizedValue(std::clamp((screenPoint.x - screen->min.x) / screen->Size().x, 0.0f, 1.0f));
    }
    // The drag is claimed even if the value stayed the same, so a list around the slider does not
    // scroll.
    return true;
}

} // namespace engine
