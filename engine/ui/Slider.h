#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between a minimum and a maximum, set by code or by a finger along the slider's rect
// from left (minimum) to right (maximum). OnValueChanged is raised whenever the value changes.
class Slider : public Selectable {
public:
    float MinValue() const { return m_minValue; }
    float MaxValue() const { return m_maxValue; }
    // Throws UiError unless min <= max, both finite. The value is brought into the new range.
    void SetRange(float min, float max);
    float Value() const { return m_value; }
    // Clamped to the range (and rounded with whole numbers). Throws UiError on a value that is
    // not a number.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as 0..1 of the range (0 for an empty range).
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    bool WholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool whole);
    Event<float>& OnValueChanged() { return m_onValueChanged; }

protected:
    bool OnPointerDrag(const glm::vec2& screenPoint) override;

private:
    void Apply(float value, bool notify);

    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    float m_value = 0.0f;
    bool m_wholeNumbers = false;
    Event<float> m_onValueChanged;
};

} // namespace engine
