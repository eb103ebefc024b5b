/*
 * Builds the grid, the bridge and the enemy materials from the shipped tables and checks that
 * their numbers fit together. One test measures the geometry: how far the bridge reaches and how
 * much room it leaves around the towers. The other creates one enemy of each kind and holds its
 * table row against what walking, attacking and drawing need. No frames are run, so the checks see
 * the battlefield just as the builders leave it.
 */
#include "scenes/BridgeBuilder.h"
#include "scenes/EnemiesBuilder.h"
#include "scenes/GridBuilder.h"

#include "engine/core/Engine.h"
#include "engine/ecs/World.h"
#include "src/combat/CombatWorld.h"
#include "src/enemies/EnemiesReferenceManager.h"
#include "src/enemies/EnemiesRepo.h"
#include "src/enemies/QuadrantGrid.h"
#include "src/enemies/SpriteEnemyCreator.h"
#include "src/foundation/content/ContentImportManager.h"
#include "src/foundation/content/ContentSettings.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/frame/FrameOrder.h"
#include "src/grid/GridCell.h"
#include "src/grid/GridUpgradeRepo.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace bridgehold {
namespace {

// The gameplay scene's battlefield with the shipped tables.
class EnemiesContentTest : public engine::testing::EngineTest {
protected:
    EnemiesContentTest() {
        engine::SceneObject& root = m_engine.CreateObject("Battlefield");
        root.AddComponent<ResourceManager>();
        root.AddComponent<CombatWorld>(BuildFrameOrder);
        scenes::BuildGrid(root);
        // The lookup has to come after the grid is built and before the bridge, which takes the
        // spawn point by reference.
        m_crate = root.FindChild("CrateSpawnPoint");
        scenes::BuildBridge(root, *m_crate);
        scenes::BuildEnemyMaterials(root);
    }

    engine::SceneObject* m_crate = nullptr;
};

TEST_F(EnemiesContentTest, TheBridgeHoldsTheWholeGridAndTheCrateWaitsBehindIt) {
    const QuadrantGrid& lanes = *QuadrantGrid::Instance();
    EXPECT_LT(lanes.LeftSideOfBridgeX(), lanes.RightSideOfBridgeX());
    for (const float side : {lanes.LeftSideOfBridgeX(), lanes.RightSideOfBridgeX()}) {
        EXPECT_LT(std::abs(side), 512.0f) << "lane keys are exact only within ±512";
    }
    for (const engine::SceneObject* flag : m_engine.FindObjectsWithTag("SpawnLineFlag")) {
        EXPECT_LT(std::abs(flag->GetTransform().Position().z), 512.0f);
    }
    ASSERT_NE(m_crate, nullptr);
    EXPECT_EQ(GlobalReferenceManager::Instance()->CrateSpwn(), m_crate);

    const glm::vec3 crate = m_crate->GetTransform().Position();
    for (const GridCell* cell : m_engine.Objects().front()->GetComponentsInChildren<GridCell>()) {
        const glm::vec3 at = cell->Cell().GetTransform().Position();
        // Enemies come from negative z and walk towards larger z, so the crate needs the largest z
        // of all to lie behind the towers.
        EXPECT_LT(at.z, crate.z) << "the crate spawn point is behind every cell";
        // A tower's block reaches from x − 3 to x + 5; enemies must be able to walk around it.
        EXPECT_GT(at.x - 3, lanes.LeftSideOfBridgeX() + 1);
        // One unit has to stay free beyond the block on either side. With sides at −10 and 10, for
        // example, a cell's x would have to lie between −6 and 4.
        EXPECT_LT(at.x + 5, lanes.RightSideOfBridgeX() - 1);
    }
}

TEST_F(EnemiesContentTest, EveryShippedKindLoadsAndCanReachATower) {
    EnemiesRepo& repo = EnemiesRepo::Instance();
    const ContentImportManager& content = ContentImportManager::Instance();
    ASSERT_GE(repo.TotalNumberOfEnemiesKinds(), 13);
    int bosses = 0;
    // Keeps the frame count of the first kind seen with each material. try_emplace leaves an
    // existing entry alone, so if a material came first with 8 frames, a later kind giving it 12
    // is compared with 8 and fails.
    std::map<int, int> framesOfMaterial;
    for (int level = 0; level < repo.TotalNumberOfEnemiesKinds(); ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const EnemyCreator& kind = repo[level];
        bosses += kind.IsBoss() ? 1 : 0;
        // Enemies stop in front of a tower's block, which starts 3 squares ahead of the tower.
        EXPECT_GT(kind.Distance(), 3.5f);
        EXPECT_GT(kind.Health(), 0);
        const int material = content.GetDataInt("Enemies", std::to_string(level), "materialId");
        const int frames = content.GetDataInt("Enemies", std::to_string(level), "frames");
        // One sheet per material: kinds that share it must agree on its frame count.
        EXPECT_EQ(framesOfMaterial.try_emplace(material, frames).first->second, frames) << "material " << material;

        const engine::ecs::Entity enemy = repo[level].Create({0, 0, -60});
        // The bomber levels are written out here, so a table that moves a bomber or adds one needs
        // this line changed too.
        const bool bomber = level == 9 || level == 12;
        EXPECT_EQ(CombatWorld::GetWorld().Has<EnemyBomberComponent>(enemy), bomber);
        // Only a bomber carries the component, so its range may be read only inside this branch.
        if (bomber) {
            EXPECT_GT(CombatWorld::GetWorld().Get<EnemyBomberComponent>(enemy).ExplosionRange, 0);
            EXPECT_FALSE(kind.IsBoss());
        }
    }
    EXPECT_GE(bosses, 2);
    EXPECT_EQ(static_cast<int>(EnemiesReferenceManager::Instance()->m_materials.size()),
              ContentSettings::Instance().NumberOfMaterials);
}

} // namespace
} // namespace bridgehold
