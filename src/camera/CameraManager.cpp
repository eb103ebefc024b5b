/*
 * Scene set-up fills in the rig and viewpoints, OnStart places the rig, and move requests then
 * pass through a queue to Glide, which moves the rig frame by frame. MoveTo and MoveStepByStep
 * steer a running glide through shared state: the target, the progress and the queue. While
 * m_isOngoing is set, a request starts no second glide beside the first.
 */
#include "src/camera/CameraManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "src/camera/CameraSettings.h"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace bridgehold {
namespace {

// Component-wise along the shorter way round, then normalised: fast, and as good as a spherical
// turn for the small angles between viewpoints.
glm::quat Nlerp(const glm::quat& from, glm::quat to, float fraction) {
    // A quaternion and its negative are the same rotation, so the flip changes only the route, not
    // where it ends.
    if (glm::dot(from, to) < 0) {
        to = -to;
    }
    return glm::normalize(from * (1 - fraction) + to * fraction);
}

} // namespace

void CameraManager::SetCamera(engine::SceneObject& rig) {
    m_camera = rig.GetRef();
    // Taken at once rather than at start: managers that start earlier already look through it.
    engine::Camera* camera = rig.GetComponent<engine::Camera>();
    // A rig without a camera clears the earlier reference, so LiveMainCamera gives null rather
    // than the old rig's camera.
    m_mainCamera = camera != nullptr ? engine::RefTo(*camera) : engine::Ref<engine::Camera>();
}

void CameraManager::SetSettings(CameraSettings& settings) { m_cameraSettings = engine::RefTo(settings); }

engine::Camera* CameraManager::LiveMainCamera() {
    const CameraManager* manager = Instance();
    return manager != nullptr ? manager->MainCamera() : nullptr;
}

void CameraManager::SetViewpoint(CameraMode mode, engine::SceneObject& viewpoint) {
    m_viewpoints[static_cast<std::size_t>(mode)] = viewpoint.GetRef();
}

engine::SceneObject* CameraManager::Viewpoint(CameraMode mode) const {
    return m_viewpoints[static_cast<std::size_t>(mode)].Get();
}

engine::Task CameraManager::OnStart() {
    engine::SceneObject* rig = m_camera.Get();
    const engine::SceneObject* main = Viewpoint(CameraMode::Main);
    // The rig keeps the rotation it was placed with.
    if (rig != nullptr && main != nullptr) {
        rig->GetTransform().SetPosition(main->GetTransform().Position());
    }
    m_queueOfPositions.clear();
    // Aiming also makes Main the current mode, so a first request for Main starts no glide.
    Aim(CameraMode::Main);
    co_return;
}

void CameraManager::Aim(CameraMode mode) {
    m_currentMode = mode;
    engine::SceneObject* viewpoint = Viewpoint(mode);
    m_target = viewpoint != nullptr ? viewpoint->GetRef() : engine::Ref<engine::SceneObject>();
}

void CameraManager::MoveTo(CameraMode mode) {
    if (m_isOngoing) {
        if (mode != m_currentMode) {
            // The new leg gets the full glide time from here. Aim also makes this mode the current
            // one, so MoveStepByStep below returns without queueing it.
            m_progress = 0;
            Aim(mode);
        }
        m_queueOfPositions.clear();
    }
    MoveStepByStep(mode);
}

void CameraManager::MoveStepByStep(CameraMode mode) {
    if (mode == m_currentMode) {
        return;
    }
    m_queueOfPositions.push_back(mode);
    if (!m_isOngoing) {
        StartTask(Glide());
    }
}

engine::Task CameraManager::Glide() {
    if (m_queueOfPositions.empty()) {
        m_isOngoing = false;
        co_return;
    }
    m_isOngoing = true;
    Aim(m_queueOfPositions.front());
    m_queueOfPositions.pop_front();
    for (;;) {
        if (m_progress > 1) {
            m_progress = 0;
            m_isOngoing = false;
            StartTask(Glide());
            co_return;
        }
        m_progress += engine::Time::DeltaTime() / MoveDurration;
        engine::SceneObject* rig = m_camera.Get();
        const engine::SceneObject* target = m_target.Get();
        if (rig != nullptr && target != nullptr) {
            const float fraction = std::clamp(m_progress, 0.0f, 1.0f);
            engine::Transform& transform = rig->GetTransform();
            const engine::Transform& goal = target->GetTransform();
            // The blend starts from where the rig is now, not from where the glide began, so each
            // step takes a larger share of the gap left: at progress 0.25, 0.5, 0.75 and 1 the gap
            // is 0.75, 0.375, about 0.09 and 0 of the first.
            transform.SetPosition(glm::mix(transform.Position(), goal.Position(), fraction));
            transform.SetRotation(Nlerp(transform.Rotation(), goal.Rotation(), fraction));
        }
        OnCameraMovement.Invoke();
        co_await engine::NextFrame();
    }
}

} // namespace bridgehold
