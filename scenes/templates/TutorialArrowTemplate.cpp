#include "scenes/templates/TutorialArrowTemplate.h"

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/ShaderNames.h"
#include "scenes/SceneParts.h"

#include <glm/vec4.hpp>

#include <memory>

namespace bridgehold::scenes {
namespace {

constexpr float kHeadLength = 1.0f;
constexpr float kHeadRadius = 0.55f;
constexpr float kShaftLength = 1.7f;
constexpr float kShaftRadius = 0.2f;
// Unlit and bright, so it reads against the bridge from the high camera.
constexpr glm::vec4 kArrowColor{1.0f, 0.78f, 0.15f, 1};

} // namespace

void RegisterTutorialArrowTemplate() {
    auto material = std::make_shared<engine::Material>(engine::ShaderNames::kUnlit);
    material->SetColor(kArrowColor);
    auto head = engine::MakeCone(kHeadRadius, kHeadLength, 16);
    auto shaft = engine::MakeCylinder(kShaftRadius, kShaftLength, 12);
    engine::Engine::Current().Templates().Register({kTutorialArrowTemplate, [=](engine::SceneObject& root) {
        // The cone's tip is up: turned over, it points down to the origin.
        AddPart(root, "Head", head, material, {0, kHeadLength * 0.5f, 0})
            .GetTransform()
            .SetLocalEulerAngles({180, 0, 0});
        AddPart(root, "Shaft", shaft, material, {0, kHeadLength + kShaftLength * 0.5f - 0.05f, 0});
    }});
}

} // namespace bridgehold::scenes
