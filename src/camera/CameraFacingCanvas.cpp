/*
 * Ties a canvas to the live main camera in two ways: a one-off task hands the camera over once it
 * exists, and late updates copy its rotation.
 */
#include "src/camera/CameraFacingCanvas.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "src/camera/CameraManager.h"

namespace bridgehold {

void CameraFacingCanvas::Start() {
    StartTask(GiveCanvasTheCamera());
}

engine::Task CameraFacingCanvas::GiveCanvasTheCamera() {
    co_await engine::WaitUntil([] { return CameraManager::LiveMainCamera() != nullptr; });
    if (engine::Canvas* canvas = m_canvas.Get()) {
        canvas->SetWorldCamera(engine::RefTo(*CameraManager::LiveMainCamera()));
    }
}

void CameraFacingCanvas::LateUpdate() {
    if (const engine::Camera* camera = CameraManager::LiveMainCamera()) {
        // Copying the rotation, rather than aiming at the camera's position, keeps the canvas
        // parallel to the view plane.
        GetTransform().SetRotation(camera->GetTransform().Rotation());
    }
}

} // namespace bridgehold
