/*
 * Builds the gameplay grid through scenes::BuildGrid and checks its cell order, its spawn point
 * and the animation that raises walls with their platforms. The fixture collects the cells in
 * build order, then initializes and unlocks them with matching indices. The animation cases move
 * towers by hand and run frames, so they depend on how long the platform takes to open.
 */
#include "scenes/GridBuilder.h"

#include "engine/core/Engine.h"
#include "src/towers/ITowerEntityManager.h"
#include "src/foundation/content/ContentImportManager.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/grid/GridCell.h"
#include "src/grid/GridManager.h"
#include "src/grid/GridUpgradeRepo.h"
#include "src/grid/GridViewManager.h"
#include "src/towers/GlobalUpgrades.h"
#include "src/towers/Turret.h"
#include "src/towers/Wall.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace bridgehold {
namespace {

// The gameplay scene's grid with the shipped tables, every cell unlocked in the order the scene
// builds them.
class GridBuilderTest : public engine::testing::EngineTest {
protected:
    GridBuilderTest() {
        engine::SceneObject& root = m_engine.CreateObject("Battlefield");
        root.AddComponent<ResourceManager>();
        scenes::BuildGrid(root);
        m_cells = root.GetComponentsInChildren<GridCell>();
        for (int i = 0; i < static_cast<int>(m_cells.size()); ++i) {
            // Initialize has to come before Unlock, because a cell without an index ignores Unlock
            // and would never join the grid manager's list.
            m_cells[static_cast<std::size_t>(i)]->Initialize(i);
            m_cells[static_cast<std::size_t>(i)]->Unlock();
        }
    }

    std::vector<GridCell*> m_cells;
};

TEST_F(GridBuilderTest, TheSceneBuildsOneCellPerGridRowFrontRowFirst) {
    ASSERT_EQ(static_cast<int>(m_cells.size()), scenes::GridRows * scenes::GridColumns);
    EXPECT_EQ(static_cast<int>(m_cells.size()), ContentImportManager::Instance().GetRowNumber("Grid"));
    EXPECT_EQ(GridManager::Instance()->GetListOfCells(), m_cells) << "built in cell order";

    // Larger z lies further back, and the cell built last stands in the last row, so its z bounds
    // the whole grid.
    const float backRow = m_cells.back()->Cell().GetTransform().Position().z;
    const engine::SceneObject* crateSpawnPoint = m_engine.FindObject("CrateSpawnPoint");
    ASSERT_NE(crateSpawnPoint, nullptr);
    EXPECT_GT(crateSpawnPoint->GetTransform().Position().z, backRow) << "towers without a cell wait behind the grid";
}

TEST_F(GridBuilderTest, AWallRisesOutOfItsCellWithThePlatform) {
    GridCell& cell = *m_cells[5];
    const glm::vec3 cellPosition = cell.Cell().GetTransform().Position();
    engine::SceneObject& wallObject = m_engine.CreateObject("Wall");
    // An inactive object keeps the wall from starting, while the grid animation can still move it.
    wallObject.SetActive(false);
    wallObject.GetTransform().SetPosition(cellPosition);
    Wall& wall = wallObject.AddComponent<Wall>();
    GridViewManager::Instance()->PlayGridAppearAnimation(wall);

    Frames(30);
    EXPECT_LT(wallObject.GetTransform().Position().y, cellPosition.y - 0.3f) << "sunk with the opening platform";
    Frames(110);
    EXPECT_NEAR(wallObject.GetTransform().Position().y, cellPosition.y, 0.05f) << "up with the platform";
    // Moving the wall away by hand shows whether the animation has let go: if it still wrote the
    // position, the next five frames would pull the wall back to its cell.
    wallObject.GetTransform().SetPosition({0, 5, 0});
    Frames(5);
    EXPECT_EQ(wallObject.GetTransform().Position(), glm::vec3(0, 5, 0)) << "released once the platform is up";
}

TEST_F(GridBuilderTest, OnlyWallsRiseOutOfTheirCell) {
    engine::SceneObject& turretObject = m_engine.CreateObject("Turret");
    turretObject.SetActive(false);
    Turret& turret = turretObject.AddComponent<Turret>();
    turret.Type = TowerType::Turret;
    // The turret is put 3 above its cell, so an animation that took hold of it would show within
    // the ten frames as a changed height.
    turretObject.GetTransform().SetPosition(m_cells[0]->Cell().GetTransform().Position() + glm::vec3(0, 3, 0));
    GridViewManager::Instance()->PlayGridAppearAnimation(turret);
    Frames(10);
    EXPECT_FLOAT_EQ(turretObject.GetTransform().Position().y, 3);
}

} // namespace
} // namespace bridgehold
