/*
 * Checks the keyframes once on construction, so that reading a value can search them by time and
 * divide by the gap between neighbours without further checks.
 */
#include "engine/animation/AnimationCurve.h"

#include "engine/animation/AnimationError.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(AnimatedProperty property, std::vector<Keyframe> keys)
    : m_property(property), m_keys(std::move(keys)) {
    if (m_keys.empty()) {
        throw AnimationError("an animation curve needs at least one key");
    }
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        if (!std::isfinite(m_keys[i].time) || !std::isfinite(m_keys[i].value)) {
            throw AnimationError("an animation curve key must have a finite time and value");
        }
        // Equal times are refused as well: they would leave a gap of zero for Evaluate to divide
        // by.
        if (i > 0 && !(m_keys[i].time > m_keys[i - 1].time)) {
            throw AnimationError("animation curve keys must be in increasing time");
        }
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (time <= m_keys.front().time) {
        return m_keys.front().value;
    }
    if (time >= m_keys.back().time) {
        return m_keys.back().value;
    }
    // Times at or beyond the end keys have returned above, so a time that falls between them has a
    // key on each side.
    const auto after = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                        [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& from = *(after - 1);
    // Keys (0, 1) and (2, 5) read at 0.5 give a fraction of 0.25 and a value of 2.
    const float fraction = (time - from.time) / (after->time - from.time);
    return from.value + (after->value - from.value) * fraction;
}

} // namespace engine
