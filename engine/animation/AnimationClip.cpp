/*
 * Builds clips by chained calls that refuse bad data at once and keep the events sorted by time,
 * so that a reader can walk them from front to back.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/AnimationError.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool looping)
    : m_name(std::move(name)), m_length(length), m_looping(looping) {
    // The finite check also catches NaN, which `length <= 0` alone would let through.
    if (!std::isfinite(length) || length <= 0) {
        throw AnimationError("animation clip '" + m_name + "' must have a positive length");
    }
}

AnimationClip& AnimationClip::AddEvent(float time, std::string name) {
    // Negated so that NaN is refused too. An event exactly at the clip's length is allowed.
    if (!(time >= 0 && time <= m_length)) {
        throw AnimationError("event '" + name + "' lies outside animation clip '" + m_name + "'");
    }
    // Lands past events of equal time: with events at 0.2 and 0.5, a new one at 0.2 goes in
    // between them.
    const auto after = std::upper_bound(m_events.begin(), m_events.end(), time,
                                        [](float t, const AnimationEvent& event) { return t < event.time; });
    m_events.insert(after, AnimationEvent{time, std::move(name)});
    return *this;
}

AnimationClip& AnimationClip::AddCurve(AnimationCurve curve) {
    m_curves.push_back(std::move(curve));
    return *this;
}

} // namespace engine
