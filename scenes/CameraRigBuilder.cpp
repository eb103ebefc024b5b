#include "scenes/CameraRigBuilder.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace bridgehold::scenes {
namespace {

// A narrow field from well back keeps the far end of the bridge large enough to read the
// enemies at the spawn line, while the grid below is still seen steeply enough that its cells
// stay apart as touch targets.
constexpr glm::vec3 MainViewpoint{0, 13.5f, 29};
constexpr glm::vec3 MainViewpointLooksAt{0, 0, -9};
constexpr float FieldOfView = 38;
// The first of the rig's cameras to draw.
constexpr float MainCameraDepth = 2;
// The far shore behind the spawn line fills the top of the picture; this is only seen past it.
constexpr glm::vec4 SkyColor{0.45f, 0.62f, 0.78f, 1};

} // namespace

void BuildCameraRig(engine::SceneObject& parent) {
    engine::SceneObject& rig = engine::CreateObject("CameraRig", &parent);
    rig.SetTag("MainCamera");
    rig.GetTransform().SetPosition(MainViewpoint);
    rig.GetTransform().LookAt(MainViewpointLooksAt);
    auto& camera = rig.AddComponent<engine::Camera>();
    camera.SetFieldOfView(FieldOfView);
    camera.SetDepth(MainCameraDepth);
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(SkyColor);
}

} // namespace bridgehold::scenes
