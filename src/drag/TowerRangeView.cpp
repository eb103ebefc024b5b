/*
 * Shows how far a tower reaches by scaling a ground marker to its range and, frame by frame,
 * moving it beneath the tower and turning it. SetRangeMarker has to come first, as Play does
 * nothing without a marker. From Play until Stop, Update reads the tower's position afresh.
 */
#include "src/drag/TowerRangeView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "src/towers/Tower.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

namespace bridgehold {

void TowerRangeView::SetRangeMarker(engine::SceneObject& marker) {
    m_towerRange = marker.GetRef();
    marker.SetActive(false);
}

void TowerRangeView::Play(const Tower& tower) {
    engine::SceneObject* marker = m_towerRange.Get();
    const float range = tower.GetMaxRange();
    if (marker == nullptr || range <= 0) {
        return;
    }
    // The ring has radius 1 at scale 1, so the range serves directly as the scale: a range of 6
    // gives a radius of 6.
    marker->GetTransform().SetLocalScale(glm::vec3(range));
    marker->SetActive(true);
    m_tower = engine::RefTo(tower);
    m_isActive = true;
}

void TowerRangeView::Stop() {
    if (engine::SceneObject* marker = m_towerRange.Get()) {
        marker->SetActive(false);
    }
    m_tower = {};
    m_isActive = false;
}

void TowerRangeView::Update() {
    engine::SceneObject* marker = m_towerRange.Get();
    const Tower* tower = m_tower.Get();
    if (!m_isActive || marker == nullptr || tower == nullptr) {
        return;
    }
    engine::Transform& transform = marker->GetTransform();
    const glm::vec3 under = tower->GetTransform().Position();
    transform.SetPosition({under.x, transform.Position().y, under.z});
    // Scaled by the frame time, so the speed does not depend on the frame rate: a frame of 0.02 s
    // turns the ring 3.6 degrees.
    const float turn = glm::radians(DegreesPerSecond) * engine::Time::DeltaTime();
    transform.SetLocalRotation(transform.LocalRotation() * glm::angleAxis(turn, glm::vec3(0, 0, 1)));
}

} // namespace bridgehold
