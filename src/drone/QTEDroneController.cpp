/*
 * Flies a drone along a straight tween and ends it in one of two ways. On arrival the drone is
 * destroyed and the manager hears that the event closed without a reward. On a tap the flight is
 * killed, the manager is told to pay, and a short task shrinks the drone before destroying it.
 */
#include "src/drone/QTEDroneController.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tweens.h"
#include "engine/physics/Collider.h"
#include "src/drone/QuickTimeEventManager.h"
#include "src/vibration/VibrationManager.h"

#include <glm/gtc/quaternion.hpp>

namespace bridgehold {

void QTEDroneController::SetMoveDirection(const glm::vec3& start, const glm::vec3& end) {
    engine::Transform& transform = GetTransform();
    transform.SetPosition(start);
    transform.LookAt(end);
    // Multiplied on the right, the pitch turns about the drone's own x axis, so it has to follow
    // LookAt, which sets the heading.
    transform.SetRotation(transform.Rotation() * glm::angleAxis(glm::radians(PitchDegrees), glm::vec3(1, 0, 0)));
    m_flight = engine::TweenPosition(Object(), end, FlightSeconds)
                   .SetEase(m_ease)
                   .OnComplete([self = engine::RefTo(*this)] {
                       QTEDroneController* drone = self.Get();
                       if (drone == nullptr) {
                           return;
                       }
                       engine::Destroy(drone->Object());
                       if (QuickTimeEventManager* manager = QuickTimeEventManager::Instance()) {
                           manager->NotifyQTEPanelClosed(false);
                       }
                   });
}

void QTEDroneController::DroneClicked() {
    if (m_exploded) {
        return;
    }
    m_exploded = true;
    if (engine::Collider* collider = m_collider.Get()) {
        collider->SetEnabled(false);
    }
    // A flight left running could arrive during the explosion, destroy the drone early and report
    // it as missed.
    m_flight.Kill();
    if (QuickTimeEventManager* manager = QuickTimeEventManager::Instance()) {
        manager->NotifyDroneDestroyed();
    }
    Vibrate(engine::HapticPreset::Success);
    StartTask(Explode());
}

// The drone swells and shrinks away where it was hit, and is gone two seconds later.
engine::Task QTEDroneController::Explode() {
    engine::TweenPunchScale(Object(), glm::vec3(0.8f), 0.3f);
    // Both tweens drive the scale, so the shrinking waits for the punch to end and takes the
    // remaining 2 - 0.3 = 1.7 seconds.
    co_await engine::WaitForSeconds(0.3f);
    co_await engine::WaitForTween(engine::TweenScale(Object(), glm::vec3(0.01f), ExplosionSeconds - 0.3f));
    engine::Destroy(Object());
}

} // namespace bridgehold
