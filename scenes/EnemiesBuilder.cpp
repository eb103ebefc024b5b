/*
 * Creates the instanced materials for enemies and boss health bars, and works out from the enemies
 * table how many frames each sprite sheet holds. BuildEnemyMaterials fills a reference manager
 * whose material list is indexed by sheet id, and EnemySheetFrames returns a list with the same
 * indexing. The first takes the number of sheets from ContentSettings and the second from the
 * "Settings" table, so the two lists line up as long as both give the same number. The content
 * must be loaded before either is called.
 */
#include "scenes/EnemiesBuilder.h"

#include "assets/GeneratedArt.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderNames.h"
#include "src/enemies/EnemiesExceptions.h"
#include "src/enemies/EnemiesReferenceManager.h"
#include "src/foundation/content/ContentImportManager.h"
#include "src/foundation/content/ContentSettings.h"

#include <algorithm>
#include <memory>
#include <string>

namespace bridgehold::scenes {
namespace {

constexpr glm::vec4 HpBarColor{0.92f, 0.22f, 0.16f, 1};
constexpr glm::vec4 HpBarBackgroundColor{0.1f, 0.1f, 0.12f, 1};

// A screen of enemies is a few instanced draws per kind, and the bars of all bosses two.
std::shared_ptr<engine::Material> InstancedMaterial(const char* shader, const std::string& textureName,
                                                    glm::vec4 color = glm::vec4(1.0f)) {
    auto material = std::make_shared<engine::Material>(shader);
    material->SetTextureName(textureName);
    material->SetColor(color);
    material->SetInstancingEnabled(true);
    return material;
}

} // namespace

void BuildEnemyMaterials(engine::SceneObject& parent) {
    engine::SceneObject& object = engine::CreateObject("EnemiesReferences", &parent);
    EnemiesReferenceManager& references = object.AddComponent<EnemiesReferenceManager>();
    for (int id = 0; id < ContentSettings::Instance().NumberOfMaterials; ++id) {
        // Pushed in id order, so a sheet's id is also its position in the list.
        references.m_materials.push_back(InstancedMaterial(engine::ShaderNames::kSpriteSheet, assets::ArtNames::EnemySheet(id)));
    }
    references.m_hpBarMaterial = InstancedMaterial(engine::ShaderNames::kHealthBar, assets::ArtNames::kBarFill, HpBarColor);
    references.m_hpBarBackgroundMaterial =
        InstancedMaterial(engine::ShaderNames::kHealthBar, assets::ArtNames::kHealthBar, HpBarBackgroundColor);
}

std::vector<int> EnemySheetFrames() {
    const ContentImportManager& content = ContentImportManager::Instance();
    // A negative count becomes 0 before the cast to size_t, which would turn -1 into a huge size.
    // With no sheets, the first enemy kind already throws.
    const int sheets = std::max(0, content.GetDataInt("Settings", "NumberOfMaterials", "Value"));
    std::vector<int> frames(static_cast<std::size_t>(sheets), 0);
    // Kept for the error text alone; an entry means something once the same entry of `frames` is
    // set.
    std::vector<int> firstKind(frames.size(), 0);
    const int kinds = content.GetRowNumber("Enemies");
    for (int kind = 0; kind < kinds; ++kind) {
        const std::string row = std::to_string(kind);
        const int sheet = content.GetDataInt("Enemies", row, "materialId");
        const int kindFrames = content.GetDataInt("Enemies", row, "frames");
        if (sheet < 0 || sheet >= static_cast<int>(frames.size())) {
            throw EnemyMaterialException("Enemy " + row + " is drawn with sprite sheet " + std::to_string(sheet) +
                                         ", but there are " + std::to_string(frames.size()));
        }
        int& sheetFrames = frames[static_cast<std::size_t>(sheet)];
        // 0 marks a sheet no kind has claimed yet. If kind 0 has 8 frames on sheet 2, the entry
        // becomes 8; kind 3 on the same sheet with 6 frames then throws, and with 8 it passes.
        if (sheetFrames != 0 && sheetFrames != kindFrames) {
            throw EnemyMaterialException("Enemies " + std::to_string(firstKind[static_cast<std::size_t>(sheet)]) +
                                         " and " + row + " share sprite sheet " + std::to_string(sheet) +
                                         " but not its frame count (" + std::to_string(sheetFrames) + " and " +
                                         std::to_string(kindFrames) + ")");
        }
        if (sheetFrames == 0) {
            sheetFrames = kindFrames;
            firstKind[static_cast<std::size_t>(sheet)] = kind;
        }
    }
    for (int& sheetFrames : frames) {
        // Done after the loop because 0 is the marker for an unclaimed sheet: with 1 from the
        // start, the first kind with 8 frames would look like a conflict.
        sheetFrames = std::max(sheetFrames, 1);
    }
    return frames;
}

} // namespace bridgehold::scenes
