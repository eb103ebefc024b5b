/*
 * Builds the aiming marker from two flat unlit cylinders under the targeting manager's object,
 * then gives the manager a reference to it. The marker is switched off here, so showing and
 * placing it is left to the manager.
 */
#include "scenes/CrosshairBuilder.h"

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/ShaderNames.h"
#include "scenes/SceneParts.h"
#include "src/interaction/TargetingManager.h"

#include <memory>

namespace bridgehold::scenes {
namespace {

constexpr float RingRadius = 1.5f;
constexpr float CentreRadius = 0.5f;
constexpr glm::vec4 RingColor{0.95f, 0.15f, 0.1f, 1};
constexpr glm::vec4 CentreColor{1, 0.85f, 0.3f, 1};

std::shared_ptr<engine::Material> Unlit(const glm::vec4& color) {
    auto material = std::make_shared<engine::Material>(engine::ShaderNames::kUnlit);
    material->SetColor(color);
    return material;
}

} // namespace

void BuildCrosshair(TargetingManager& targeting) {
    engine::SceneObject& crosshair = engine::CreateObject("Crosshair", &targeting.Object());
    AddPart(crosshair, "Ring", engine::MakeCylinder(RingRadius, 0.04f, 32), Unlit(RingColor), {0, 0.02f, 0});
    // The ring spans heights 0 to 0.04 and the centre 0 to 0.06, so the centre's top stands 0.02
    // clear and the two faces do not flicker.
    AddPart(crosshair, "Centre", engine::MakeCylinder(CentreRadius, 0.06f, 16), Unlit(CentreColor), {0, 0.03f, 0});
    crosshair.SetActive(false);
    targeting.SetCrosshair(crosshair.GetRef());
}

} // namespace bridgehold::scenes
