#include "engine/tween/PunchTween.h"

#include <cmath>
#include <numbers>

namespace engine::detail {

PunchTween::PunchTween(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                       glm::vec3 punch, float duration, int vibrato, float elasticity)
    : TweenNode(Ease::Linear), m_getter(std::move(getter)), m_setter(std::move(setter)),
      m_punch(punch), m_duration(duration), m_vibrato(vibrato), m_elasticity(elasticity) {}

void PunchTween::Release() {
    m_getter = nullptr;
    m_setter = nullptr;
    TweenNode::Release();
}

void PunchTween::Begin() {
    if (m_hasStart) return;
    m_start = m_getter();
    m_hasStart = true;
}

void PunchTween::Render(int /*loop*/, float loopTime) {
    const float x = Evaluate(GetEase(), Progress(loopTime));
    // vibrato half-waves under a linearly fading envelope; the swings back past the start are
    // scaled by the elasticity. Both ends are exactly zero, so the target comes back exactly.
    float swing = 0;
    if (x > 0 && x < 1) {
        swing = std::sin(std::numbers::pi_v<float> * static_cast<float>(m_vibrato) * x);
        if (swing < 0) swing *= m_elasticity;
        swing *= 1 - x;
    }
    m_setter(m_start + m_punch * swing);
}

} // namespace engine::detail
