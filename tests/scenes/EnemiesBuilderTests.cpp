/*
 * Checks the enemies' materials against the tables they are built from. EnemySheetFrames turns the
 * kinds in the Enemies table into one frame count per sheet, GenerateArt draws sheets of that
 * width, and BuildEnemyMaterials makes the materials that name those textures. The tests follow
 * that chain: widths against the table, the frame counts or the refusal for small tables of their
 * own, then the shaders and textures of the finished materials.
 */
#include "scenes/EnemiesBuilder.h"

#include "assets/EnemySheets.h"
#include "assets/GeneratedArt.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderNames.h"
#include "src/enemies/EnemiesExceptions.h"
#include "src/enemies/EnemiesReferenceManager.h"
#include "src/foundation/content/ContentImportManager.h"
#include "src/foundation/content/ContentSettings.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/src/foundation/content/ContentFixture.h"

#include <string>
#include <vector>

namespace bridgehold::scenes {
namespace {

using EnemiesBuilderTest = engine::testing::EngineTest;

// What makes the art and what animates it read one column, so a sheet always has the columns its
// kinds step through.
TEST_F(EnemiesBuilderTest, EverySheetHasTheFramesOfTheKindsDrawnWithIt) {
    // The index is the material id, so there must be as many entries as the settings announce
    // materials.
    const std::vector<int> frames = EnemySheetFrames();
    ASSERT_EQ(static_cast<int>(frames.size()), ContentSettings::Instance().NumberOfMaterials);
    const engine::TextureLibrary art = assets::GenerateArt({frames});
    const ContentImportManager& content = ContentImportManager::Instance();
    for (int kind = 0; kind < content.GetRowNumber("Enemies"); ++kind) {
        // Rows are keyed by the kind's number written as text.
        const std::string row = std::to_string(kind);
        const engine::Bitmap* sheet = art.Find(assets::ArtNames::EnemySheet(content.GetDataInt("Enemies", row, "materialId")));
        ASSERT_NE(sheet, nullptr) << "kind " << row;
        // Frames lie side by side, so a kind with 8 frames needs a sheet 8 frame widths across.
        // Kinds that share a sheet are each measured against it.
        EXPECT_EQ(sheet->Width(), content.GetDataInt("Enemies", row, "frames") * assets::kEnemyFramePixels) << "kind " << row;
    }
}

TEST_F(EnemiesBuilderTest, SheetFramesComeFromTheTableOrTheTableIsRefused) {
    struct Kind {
        int materialId;
        int frames;
    };
    struct Case {
        const char* name;
        std::vector<Kind> kinds;
        std::vector<int> frames; // empty: refused
    };
    // Three sheets are declared, so valid ids run from 0 to 2. A sheet that no kind uses still
    // gets one frame: a single kind on sheet 2 with 5 frames gives 1, 1, 5. Counts of 8 and 4 for
    // the same sheet contradict each other, and ids 3 and -1 name no sheet, so those tables are
    // refused.
    const Case cases[] = {
        {"one kind per sheet", {{0, 8}, {1, 6}, {2, 4}}, {8, 6, 4}},
        {"kinds sharing a sheet agree", {{0, 8}, {1, 6}, {0, 8}}, {8, 6, 1}},
        {"a sheet no kind uses", {{2, 5}}, {1, 1, 5}},
        {"kinds sharing a sheet disagree", {{0, 8}, {1, 6}, {0, 4}}, {}},
        {"a sheet past the list", {{0, 8}, {3, 6}}, {}},
        {"a sheet below the list", {{-1, 8}}, {}},
    };
    for (const Case& c : cases) {
        // A table starts with a line of column names and a line of column types. The kinds follow,
        // numbered by their place in the list, so the first case begins with "0,0,8".
        std::string enemies = "Enemy,materialId,frames\nTypes,Number,Number\n";
        for (std::size_t kind = 0; kind < c.kinds.size(); ++kind) {
            enemies += std::to_string(kind) + "," + std::to_string(c.kinds[kind].materialId) + "," +
                       std::to_string(c.kinds[kind].frames) + "\n";
        }
        testing::LoadTables({{"Enemies", enemies},
                             {"Settings", "Setting,Value,SecondaryValue\nTypes,Number,Number\nNumberOfMaterials,3,\n"}});
        // An empty list can stand for a refusal because an accepted table has an entry for each of
        // the three sheets.
        if (c.frames.empty()) {
            EXPECT_THROW(EnemySheetFrames(), EnemyMaterialException) << c.name;
        } else {
            EXPECT_EQ(EnemySheetFrames(), c.frames) << c.name;
        }
    }
}

// The boss bars are drawn by the health-bar shader, which lifts each bar by its window's w; a
// sprite-sheet shader would read w as a texture offset and leave the bar inside the boss.
TEST_F(EnemiesBuilderTest, SheetsAndBarsHaveTheirShadersAndGeneratedTextures) {
    // Has to run before the lookup by name below, which fetches the references the build fills in.
    BuildEnemyMaterials(m_engine.CreateObject("Managers"));
    const EnemiesReferenceManager& references = *m_engine.FindObject("EnemiesReferences")->GetComponent<EnemiesReferenceManager>();
    const engine::TextureLibrary art = assets::GenerateArt({EnemySheetFrames()});
    ASSERT_EQ(static_cast<int>(references.m_materials.size()), ContentSettings::Instance().NumberOfMaterials);
    for (int id = 0; id < static_cast<int>(references.m_materials.size()); ++id) {
        const engine::Material& sheet = *references.GetMaterial(id);
        // A material's place in the list is its id, and the same id names its texture, so a change
        // of order would give kinds the wrong sheet.
        EXPECT_EQ(sheet.ShaderName(), engine::ShaderNames::kSpriteSheet) << id;
        EXPECT_EQ(sheet.TextureName(), assets::ArtNames::EnemySheet(id)) << id;
        EXPECT_TRUE(sheet.InstancingEnabled()) << id;
    }
    for (const engine::Material* bar : {references.HpBarMaterial().get(), references.HpBarBackgroundMaterial().get()}) {
        EXPECT_EQ(bar->ShaderName(), engine::ShaderNames::kHealthBar);
        // The name alone is not enough: the generated art must hold a texture under it.
        EXPECT_NE(art.Find(bar->TextureName()), nullptr) << bar->TextureName();
        EXPECT_TRUE(bar->InstancingEnabled());
    }
    EXPECT_EQ(references.HpBarMaterial()->TextureName(), assets::ArtNames::kBarFill) << "the fill must be able to drain";
}

} // namespace
} // namespace bridgehold::scenes
