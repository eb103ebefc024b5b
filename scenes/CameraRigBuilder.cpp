#include "scenes/CameraRigBuilder.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "src/camera/CamerExtensions.h"
#include "src/camera/CameraManager.h"
#include "src/camera/CameraSettings.h"

namespace bridgehold::scenes {
namespace {

struct Viewpoint {
    const char* name;
    CameraMode mode;
    glm::vec3 position;
    glm::vec3 looksAt;
};

// Main: from high over the back of the grid, so that the whole width the enemies can walk stays
// on screen wherever they walk: a boss at either edge of the walkable width, in front of the grid
// or beside it, is inside the picture above the bottom bar, and the spawn line lies just below the
// top bar. The steep look down on the grid keeps each row's towers clear of the wrenches of the
// row behind, and the won wave's COLLECT button lies over the front row. Repair: nearer and lower behind the grid, so every tower and the wrench over
// it are large. Grid upgrade: from high above the grid, so that each cell and its label stand
// apart, the grid above the mode's panel at the bottom of the screen.
constexpr Viewpoint Viewpoints[] = {
    {"MainViewpoint", CameraMode::Main, {0, 29, 34}, {0, 0, -12}},
    {"RepairViewpoint", CameraMode::RepairMode, {0, 15, 26}, {0, 0, 1}},
    {"GridViewpoint", CameraMode::GridMode, {0, 27, 14.5f}, {0, 0, 2.5f}},
};
constexpr float FieldOfView = 50;
// The far shore behind the spawn line fills the top of the picture; this is only seen past it.
constexpr glm::vec4 SkyColor{0.45f, 0.62f, 0.78f, 1};
// The towers' wrenches lie on the overlay layer: with the post-processing look on, the
// front camera draws them over everything else. Nothing of ours needs the middle pass yet.
constexpr std::uint32_t FrontMask = 1u << CamerExtensions::OverlayLayer;
constexpr std::uint32_t MiddleMask = 0;
constexpr std::uint32_t MergeableObjectsMask = ~FrontMask;

engine::Camera& AddCamera(engine::SceneObject& object) {
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetFieldOfView(FieldOfView);
    camera.SetBackgroundColor(SkyColor);
    return camera;
}

} // namespace

void BuildCameraRig(engine::SceneObject& parent) {
    engine::SceneObject& rig = engine::CreateObject("CameraRig", &parent);
    rig.SetTag("MainCamera");
    engine::Camera& main = AddCamera(rig);
    engine::Camera& middle = AddCamera(engine::CreateObject("MiddleCamera", &rig));
    engine::Camera& front = AddCamera(engine::CreateObject("FrontCamera", &rig));
    auto& settings = rig.AddComponent<CameraSettings>();
    settings.SetCameras(main, middle, front);
    settings.SetMasks(MergeableObjectsMask, MiddleMask, FrontMask);

    // The rig moves itself: its manager lives on it.
    auto& manager = rig.AddComponent<CameraManager>();
    manager.SetCamera(rig);
    manager.SetSettings(settings);
    for (const Viewpoint& viewpoint : Viewpoints) {
        engine::SceneObject& object = engine::CreateObject(viewpoint.name, &parent);
        object.GetTransform().SetPosition(viewpoint.position);
        object.GetTransform().LookAt(viewpoint.looksAt);
        if (viewpoint.mode == CameraMode::Main) {
            rig.GetTransform().SetPosition(viewpoint.position);
            rig.GetTransform().SetRotation(object.GetTransform().Rotation());
        }
        manager.SetViewpoint(viewpoint.mode, object);
    }
}

} // namespace bridgehold::scenes
