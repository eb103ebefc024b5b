#include "engine/animation/Sway.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace engine {
namespace {

// The nod's period against the lean's: an irrational ratio, so the two never repeat together.
constexpr float kNodPeriodRatio = 1.618f;
constexpr float kNodShare = 0.4f;

} // namespace

void Sway::Configure(float degrees, float periodSeconds, float phase) {
    m_degrees = degrees;
    m_period = periodSeconds > 0 ? periodSeconds : 1;
    m_time = phase * m_period;
}

void Sway::Awake() {
    m_restingRotation = Object().GetTransform().LocalRotation();
}

void Sway::Update() {
    m_time += Time::DeltaTime();
    const float turn = glm::two_pi<float>() * m_time / m_period;
    const float lean = m_degrees * std::sin(turn);
    const float nod = m_degrees * kNodShare * std::sin(turn / kNodPeriodRatio);
    // EulerDegrees({nod, 0, lean}) without its turn about y, which is none.
    const glm::quat tilt = glm::angleAxis(glm::radians(nod), glm::vec3(1, 0, 0)) *
                           glm::angleAxis(glm::radians(lean), glm::vec3(0, 0, 1));
    Object().GetTransform().SetLocalRotation(m_restingRotation * tilt);
}

} // namespace engine
