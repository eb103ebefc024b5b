#include "scenes/EnemiesBuilder.h"

#include "assets/GeneratedArt.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderNames.h"
#include "src/enemies/EnemiesReferenceManager.h"
#include "src/foundation/content/ContentSettings.h"

#include <memory>
#include <string>

namespace bridgehold::scenes {
namespace {

constexpr glm::vec4 HpBarBackgroundColor{0.1f, 0.1f, 0.12f, 0.85f};

std::shared_ptr<engine::Material> SheetMaterial(const std::string& textureName) {
    auto material = std::make_shared<engine::Material>(engine::ShaderNames::kSpriteSheet);
    material->SetTextureName(textureName);
    // A screen of enemies is a few instanced draws per kind.
    material->SetInstancingEnabled(true);
    return material;
}

} // namespace

void BuildEnemyMaterials(engine::SceneObject& parent) {
    engine::SceneObject& object = engine::CreateObject("EnemiesReferences", &parent);
    EnemiesReferenceManager& references = object.AddComponent<EnemiesReferenceManager>();
    for (int id = 0; id < ContentSettings::Instance().NumberOfMaterials; ++id) {
        references.m_materials.push_back(SheetMaterial(assets::ArtNames::EnemySheet(id)));
    }
    references.m_hpBarMaterial = SheetMaterial(assets::ArtNames::kHealthBar);
    references.m_hpBarBackgroundMaterial = SheetMaterial(assets::ArtNames::kHealthBar);
    references.m_hpBarBackgroundMaterial->SetColor(HpBarBackgroundColor);
}

} // namespace bridgehold::scenes
