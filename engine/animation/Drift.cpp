#include "engine/animation/Drift.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace engine {

void Drift::Configure(glm::vec3 velocity, float span, float startShare) {
    m_velocity = velocity;
    m_span = span > 0 ? span : 1;
    const float speed = glm::length(velocity);
    m_seconds = speed > 0 ? startShare * m_span / speed : 0;
}

void Drift::Awake() {
    m_start = Object().GetTransform().LocalPosition();
}

void Drift::Update() {
    const float speed = glm::length(m_velocity);
    if (speed <= 0) {
        return;
    }
    // Kept within one run, so a game left open for days drifts as smoothly as a new one.
    m_seconds = std::fmod(m_seconds + Time::DeltaTime(), m_span / speed);
    Object().GetTransform().SetLocalPosition(m_start + m_velocity * m_seconds);
}

} // namespace engine
