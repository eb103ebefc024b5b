#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <glm/vec3.hpp>

namespace engine {
class Collider;
}

namespace bridgehold {

// One drone: it flies from its start to its end point and is gone; a tap on it on the way blows
// it up and pays the manager's reward, once.
class QTEDroneController : public engine::Component {
public:
    static constexpr float FlightSeconds = 10;
    static constexpr float PitchDegrees = 25;
    static constexpr float ExplosionSeconds = 2;

    engine::Ease m_ease = engine::Ease::Linear;
    engine::Ref<engine::Collider> m_collider;

    void SetMoveDirection(const glm::vec3& start, const glm::vec3& end);
    // The input manager's tap on the drone. A drone already blown up pays nothing more.
    void DroneClicked();
    bool IsExploded() const { return m_exploded; }

private:
    engine::Task Explode();

    engine::Tween m_flight;
    bool m_exploded = false;
};

} // namespace bridgehold
