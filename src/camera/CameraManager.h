#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "src/camera/CameraMode.h"
#include "src/foundation/lifecycle/SceneSingleton.h"

#include <array>
#include <deque>

namespace engine {
class Camera;
}

namespace bridgehold {

class CameraSettings;

// Glides the camera rig between its three viewpoints in about a fifth of a second, and tells
// listeners about every step. A request made while a glide runs turns it towards the new
// viewpoint from wherever the rig is.
class CameraManager : public SceneSingleton<CameraManager> {
public:
    static constexpr float MoveDurration = 0.21f;

    // Raised after every step of a glide.
    engine::Event<> OnCameraMovement;

    // Scene set-up: the rig with its camera, the rig's arrangement, the viewpoints.
    void SetCamera(engine::SceneObject& rig);
    void SetSettings(CameraSettings& settings);
    void SetViewpoint(CameraMode mode, engine::SceneObject& viewpoint);

    // The main camera of the scene's rig, or null while there is none: the one the game turns
    // screen points into rays with and faces sprites to.
    static engine::Camera* LiveMainCamera();

    // Go to a viewpoint, dropping the ones queued.
    void MoveTo(CameraMode mode);
    // Visit a viewpoint after the current glide.
    void MoveStepByStep(CameraMode mode);

    // The rig's camera: what the player sees the battlefield through.
    engine::Camera* MainCamera() const { return m_mainCamera.Get(); }
    CameraSettings* Settings() const { return m_cameraSettings.Get(); }
    // The viewpoint being approached or reached.
    CameraMode CurrentMode() const { return m_currentMode; }
    bool IsMoving() const { return m_isOngoing; }

protected:
    engine::Task OnStart() override;

private:
    engine::Task Glide();
    engine::SceneObject* Viewpoint(CameraMode mode) const;
    void Aim(CameraMode mode);

    engine::Ref<engine::SceneObject> m_camera;
    engine::Ref<engine::Camera> m_mainCamera;
    std::array<engine::Ref<engine::SceneObject>, 3> m_viewpoints;
    engine::Ref<CameraSettings> m_cameraSettings;
    std::deque<CameraMode> m_queueOfPositions;
    CameraMode m_currentMode = CameraMode::Main;
    engine::Ref<engine::SceneObject> m_target;
    bool m_isOngoing = false;
    float m_progress = 0;
};

} // namespace bridgehold
