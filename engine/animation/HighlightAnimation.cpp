/*
 * Shows a glow object while playing and swells its scale along a cosine. SetGlow has to come
 * first, as it records the scale each breath is measured from. The glow is looked up through its
 * Ref at each use, and without one the methods leave the scene alone.
 */
#include "engine/animation/HighlightAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace engine {

void HighlightAnimation::SetGlow(SceneObject& glow) {
    m_glow = glow.GetRef();
    m_restingScale = glow.GetTransform().LocalScale();
    glow.SetActive(false);
}

void HighlightAnimation::Restart() {
    m_isPlaying = true;
    m_time = 0;
    if (SceneObject* glow = m_glow.Get()) {
        // Stop leaves the scale wherever the breath had got to, so it is put back before the glow
        // shows.
        glow->GetTransform().SetLocalScale(m_restingScale);
        glow->SetActive(true);
    }
}

void HighlightAnimation::Stop() {
    m_isPlaying = false;
    if (SceneObject* glow = m_glow.Get()) {
        glow->SetActive(false);
    }
}

void HighlightAnimation::Update() {
    SceneObject* glow = m_glow.Get();
    if (!m_isPlaying || glow == nullptr) {
        return;
    }
    // Real time: a highlight keeps breathing while combat time is stopped for a pop-up.
    m_time += Time::UnscaledDeltaTime();
    // Runs from 0 to 1 and back: 0.2 s into the 0.8 s period it is 0.5, a scale of 1.06 times the
    // resting one, and at 0.4 s it peaks at 1.12 times.
    const float breath = 0.5f - 0.5f * std::cos(glm::two_pi<float>() * m_time / kPeriod);
    glow->GetTransform().SetLocalScale(m_restingScale * (1.0f + kSwell * breath));
}

} // namespace engine
