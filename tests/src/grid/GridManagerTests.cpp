/*
 * Checks how the grid manager keeps its sorted list of unlocked cells and answers questions from
 * it: which tower an enemy should go for, which cell is nearest or free, and which towers stand on
 * the grid. Cells enter the list on Unlock and leave it on Lock or destruction, so locked cells
 * are never candidates. The later cases snap towers onto cells, with or without a glide, take them
 * off again and clear the whole grid. Where a tower glides, frames must run before its position is
 * final.
 */
#include "src/frame/FrameOrder.h"
#include "src/grid/GridManager.h"

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "src/grid/GridCell.h"
#include "src/grid/GridExceptions.h"
#include "src/combat/CombatWorld.h"
#include "src/towers/TowerManager.h"
#include "tests/src/grid/GridFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace bridgehold {
namespace {

using GridManagerTest = testing::GridTest;

// Indices make the order of two lists easy to compare, and a failure prints numbers instead of
// pointers.
std::vector<int> IndicesOf(const std::vector<GridCell*>& cells) {
    std::vector<int> indices;
    for (const GridCell* cell : cells) {
        indices.push_back(cell->Index());
    }
    return indices;
}

TEST_F(GridManagerTest, UnlockedCellsAreKeptFrontRowFirstThenLeftToRight) {
    // The indices deliberately disagree with the positions. Sorting by z and then by x gives cell
    // 2 at z -3, cell 1 at x -1 and cell 0 at x 2. Cell 3 would come first at z -5 if locked cells
    // counted.
    UnlockedCell(0, {2, 0, 0});
    UnlockedCell(1, {-1, 0, 0});
    GridCell& back = UnlockedCell(2, {0, 0, -3});
    LockedCell(3, {-5, 0, -5});
    EXPECT_EQ(IndicesOf(m_grid->GetListOfCells()), (std::vector<int>{2, 1, 0}));

    back.Lock(true);
    EXPECT_EQ(IndicesOf(m_grid->GetListOfCells()), (std::vector<int>{1, 0}));
    // A cell unlocked again has to return to its sorted place at the front, not to the end of the
    // list.
    back.Unlock();
    EXPECT_EQ(IndicesOf(m_grid->GetListOfCells()), (std::vector<int>{2, 1, 0})) << "re-sorted on every addition";
    EXPECT_EQ(m_grid->GetCellsCount(), 3);
}

TEST_F(GridManagerTest, ADestroyedCellLeavesTheGrid) {
    GridCell& cell = UnlockedCell(0, {0, 0, 0});
    UnlockedCell(1, {2, 0, 0});
    m_engine.Destroy(cell.Cell());
    // One frame lets the destruction run its course before the list is read; an entry left behind
    // would point to a cell that no longer exists.
    Frames(1);
    EXPECT_EQ(IndicesOf(m_grid->GetListOfCells()), std::vector<int>{1});
}

TEST_F(GridManagerTest, EnemiesMeasureAlongTheBridgeAtThePrescaler) {
    GridCell& ahead = UnlockedCell(0, {0, 0, 4});
    GridCell& beside = UnlockedCell(1, {3, 0, 0});
    const Tower& towerAhead = TowerOn(ahead);
    const Tower& towerBeside = TowerOn(beside);
    // 4 along the bridge counts as 2, 3 across counts as 3.
    EXPECT_EQ(m_grid->GetTargetForEnemies({0, 0, 0}, 0.5f), &towerAhead.Object());
    // At a prescaler of 1 the 4 along the bridge count in full, so the tower 3 across is now
    // nearer.
    EXPECT_EQ(m_grid->GetTargetForEnemies({0, 0, 0}, 1.0f), &towerBeside.Object());
}

TEST_F(GridManagerTest, EnemiesOnlyConsiderTheFirstFiveOccupiedCells) {
    // Holds seven towers, with towers[k] at z = k + 1, because the cell at z 0 gets none.
    std::vector<Tower*> towers;
    for (int i = 0; i < 8; ++i) {
        GridCell& cell = UnlockedCell(i, {0, 0, static_cast<float>(i)});
        // The front cell stays empty: empty cells do not count towards the five.
        if (i > 0) {
            towers.push_back(&TowerOn(cell));
        }
    }
    const glm::vec3 atTheSixth = towers[5]->Object().GetTransform().Position();
    // An enemy standing right at towers[5] is still sent to towers[4], the fifth occupied cell
    // from the front; the towers behind it are not considered at any distance.
    EXPECT_EQ(m_grid->GetTargetForEnemies(atTheSixth, 0.5f), &towers[4]->Object());
    EXPECT_EQ(m_grid->GetTargetForEnemies({0, 0, 100}, 0.5f), &towers[4]->Object());
    EXPECT_EQ(m_grid->GetTargetForEnemies({0, 0, -100}, 0.5f), &towers[0]->Object());
}

TEST_F(GridManagerTest, EnemiesFindNothingOnAnEmptyGridAndTheFirstOfEqualTowers) {
    GridCell& left = UnlockedCell(0, {-2, 0, 0});
    GridCell& right = UnlockedCell(1, {2, 0, 0});
    // Unlocked cells without towers give null, so callers must be ready for no target.
    EXPECT_EQ(m_grid->GetTargetForEnemies({0, 0, 0}, 0.5f), nullptr);
    const Tower& first = TowerOn(left);
    TowerOn(right);
    // Both towers are 2 away. The left one comes first in the list, and an equal distance does not
    // replace a target already found.
    EXPECT_EQ(m_grid->GetTargetForEnemies({0, 0, 0}, 0.5f), &first.Object());
}

TEST_F(GridManagerTest, NearestCellQueries) {
    GridCell& left = UnlockedCell(0, {-2, 0, 0});
    GridCell& right = UnlockedCell(1, {2, 0, 0});
    GridCell& back = UnlockedCell(2, {0, 0, 4});
    LockedCell(3, {0, 0, 0});
    // The locked cell lies exactly on the queried point, yet the answer is an unlocked one 2 away.
    EXPECT_EQ(&m_grid->GetClosestCell({0, 0, 0}), &left.Cell()) << "the first of equally near cells, never a locked one";
    EXPECT_EQ(&m_grid->GetClosestCell({0, 0, 3}), &back.Cell());
    // Null here means that the nearest cell is empty; having no unlocked cell at all is an
    // exception instead.
    EXPECT_EQ(m_grid->GetTowerOnClosestCell({2, 0, 0}), nullptr);
    const Tower& onRight = TowerOn(right);
    EXPECT_EQ(m_grid->GetTowerOnClosestCell({2, 0, 1}), &onRight);

    // The free cell is chosen by list order, not by distance: left, right, then back.
    EXPECT_EQ(m_grid->GetEmptyCellOrNull(), &left.Cell());
    TowerOn(left);
    EXPECT_EQ(m_grid->GetEmptyCellOrNull(), &back.Cell()) << "back comes after the front row";
    TowerOn(back);
    EXPECT_EQ(m_grid->GetEmptyCellOrNull(), nullptr);
}

TEST_F(GridManagerTest, NearestCellQueriesNeedAnUnlockedCell) {
    LockedCell(0, {0, 0, 0});
    // These queries have no null answer for a grid without unlocked cells, so callers must make
    // sure there is one before asking.
    EXPECT_THROW(m_grid->GetClosestCell({0, 0, 0}), GridException);
    EXPECT_THROW(m_grid->GetTowerOnClosestCell({0, 0, 0}), GridException);
    EXPECT_THROW(m_grid->RemoveFromGrid({0, 0, 0}), GridException);
}

TEST_F(GridManagerTest, TowersOfTheGridInCellOrder) {
    GridCell& back = UnlockedCell(0, {0, 0, 2});
    UnlockedCell(1, {2, 0, 0});
    GridCell& front = UnlockedCell(2, {0, 0, 0});
    // The back tower is placed first, yet the lists below start with the front one: order follows
    // the cells, not the time of placing. The empty cell between them adds no entry.
    Tower& onBack = TowerOn(back);
    Tower& onFront = TowerOn(front);
    EXPECT_EQ(m_grid->GetObjectsCount(), 2);
    EXPECT_EQ(m_grid->GetListOfTowers(), (std::vector<Tower*>{&onFront, &onBack}));
    EXPECT_EQ(m_grid->GetListOfObjects(), (std::vector<engine::SceneObject*>{&onFront.Object(), &onBack.Object()}));
    EXPECT_EQ(m_grid->GetChildEntityOfTower(onBack.Object()), onBack.GetChildEntity());
    EXPECT_TRUE(m_grid->GetChildEntityOfTower(TowerAt({9, 0, 9}).Object()).IsNull());
}

TEST_F(GridManagerTest, TakingTowersOffTheGrid) {
    GridCell& left = UnlockedCell(0, {-2, 0, 0});
    GridCell& right = UnlockedCell(1, {2, 0, 0});
    const Tower& onLeft = TowerOn(left);
    const Tower& onRight = TowerOn(right);
    const Tower& offGrid = TowerAt({0, 0, 0});

    // The tower stands between the two cells but neither holds it, so nothing is removed and the
    // result is false.
    EXPECT_FALSE(m_grid->RemoveFromGridIfIsSnapped(offGrid.Object()));
    EXPECT_TRUE(m_grid->RemoveFromGridIfIsSnapped(onLeft.Object()));
    EXPECT_TRUE(left.IsEmpty());
    EXPECT_FALSE(m_grid->AreDefencesDestroyed()) << "the right tower still stands";

    // This overload of the idea takes a position and empties the nearest cell: 1.5 is 0.5 from the
    // right cell and 3.5 from the left.
    m_grid->RemoveFromGrid({1.5f, 0, 0});
    EXPECT_TRUE(right.IsEmpty());
    EXPECT_FALSE(onRight.IsDestroyed()) << "taking a tower off a cell does not destroy it";
    EXPECT_TRUE(m_grid->AreDefencesDestroyed()) << "towers off the grid are no defence";
}

TEST_F(GridManagerTest, ADestroyedTowerLeavesItsCell) {
    GridCell& cell = UnlockedCell(0, {0, 0, 0});
    const Tower& tower = TowerOn(cell);
    // The handler is called directly and the tower itself is not destroyed, so the emptied cell
    // can only be the handler's work.
    m_grid->OnTowerDestory(tower, true);
    EXPECT_TRUE(cell.IsEmpty());
    EXPECT_TRUE(m_grid->AreDefencesDestroyed());
}

TEST_F(GridManagerTest, TheTowerManagerEmptiesTheCellOfATowerItDestroysOnTheGrid) {
    m_engine.CreateObject("World").AddComponent<CombatWorld>(BuildFrameOrder);
    auto& towers = m_engine.CreateObject("Towers").AddComponent<TowerManager>();
    GridCell& cell = UnlockedCell(0, {0, 0, 0});
    Tower& tower = TowerOn(cell);
    // Here the same result has to come through the tower manager, and without a frame in between.
    towers.DestroyTower(tower, false, /*isOnGrid=*/true);
    EXPECT_TRUE(cell.IsEmpty());
}

TEST_F(GridManagerTest, SnappingWithoutAnimationTakesTheNearestFreeCellAtOnce) {
    GridCell& near = UnlockedCell(0, {0, 0, 0});
    GridCell& far = UnlockedCell(1, {4, 0, 0});
    LockedCell(2, {1, 0, 0});
    TowerOn(near);
    // The two cells closest to this point are out of the question, one occupied and one locked, so
    // the tower has to go to the free cell at x 4.
    Tower& tower = TowerAt({0.5f, 0, 0.5f});
    m_grid->SnapToGrid(tower, false);
    EXPECT_EQ(far.Tower(), &tower);
    // No frame has run, so the position must have been set within the call.
    EXPECT_EQ(tower.Object().GetTransform().Position(), glm::vec3(4, 0, 0));
}

TEST_F(GridManagerTest, SnappingWithAnimationGlidesOntoTheCell) {
    GridCell& cell = UnlockedCell(0, {6, 0, 0});
    Tower& tower = TowerAt({0, 0, 0});
    m_grid->SnapToGrid(tower, {5, 0, 0}, true);
    EXPECT_EQ(cell.Tower(), &tower) << "the cell holds the tower from the start of the glide";
    // Seven frames are a little under half of the glide. The wide bounds only ask that the tower
    // is on its way, so the easing can change without breaking the test.
    Frames(7);
    const float halfway = tower.Object().GetTransform().Position().x;
    EXPECT_GT(halfway, 1.0f);
    EXPECT_LT(halfway, 5.0f);
    Frames(10); // the glide takes 0.25 s
    EXPECT_EQ(tower.Object().GetTransform().Position(), glm::vec3(6, 0, 0));
}

TEST_F(GridManagerTest, AFullGridSendsTheTowerToTheCrateSpawnPoint) {
    engine::SceneObject& crateSpawnPoint = m_engine.CreateObject("CrateSpawnPoint");
    crateSpawnPoint.GetTransform().SetPosition({0, 0, 12});
    // The spawn point has to be set before a tower meets a full grid, because without one
    // SnapToGrid throws.
    m_grid->SetCrateSpawnPoint(crateSpawnPoint);
    GridCell& first = UnlockedCell(0, {0, 0, 0});
    GridCell& second = UnlockedCell(1, {2, 0, 0});
    const Tower& onFirst = TowerOn(first);
    const Tower& onSecond = TowerOn(second);

    Tower& tower = TowerAt({1, 0, 0});
    m_grid->SnapToGrid(tower, false);
    // Leaves the tower time to arrive, in case it does not reach the spawn point within the call.
    Frames(20);
    EXPECT_EQ(tower.Object().GetTransform().Position(), glm::vec3(0, 0, 12));
    EXPECT_EQ(first.Tower(), &onFirst);
    EXPECT_EQ(second.Tower(), &onSecond);
    EXPECT_FALSE(m_grid->RemoveFromGridIfIsSnapped(tower.Object()));
}

TEST_F(GridManagerTest, AFullGridWithoutACrateSpawnPointIsAnError) {
    Tower& tower = TowerAt({0, 0, 0});
    // No cell is unlocked here, and a grid without cells is treated like a full one.
    EXPECT_THROW(m_grid->SnapToGrid(tower, true), GridException);
}

TEST_F(GridManagerTest, ATowerDestroyedWhileGlidingIsLeftAlone) {
    UnlockedCell(0, {6, 0, 0});
    Tower& tower = TowerAt({0, 0, 0});
    m_grid->SnapToGrid(tower, true);
    Frames(2);
    m_engine.Destroy(tower.Object());
    // Runs well past the end of the glide, so a glide that still reached for the destroyed tower
    // would show itself here.
    Frames(20);
    EXPECT_TRUE(m_grid->AreDefencesDestroyed());
}

TEST_F(GridManagerTest, ClearingTheGridLocksEveryCellAndLeavesItsTowerToDissolve) {
    // The indices are chosen for their prices: cell 0 is free and cell 3 costs 30, which decides
    // whether a cell dissolves with an effect.
    GridCell& free = UnlockedCell(0, {0, 0, 0});
    GridCell& bought = UnlockedCell(3, {2, 0, 0});
    // The effect's setup does nothing; a spawned effect is recognised below by its object name
    // alone.
    free.SetDissolveEffect({"Dissolve", [](engine::SceneObject&) {}});
    bought.SetDissolveEffect({"Dissolve", [](engine::SceneObject&) {}});
    Tower& tower = TowerOn(bought);
    auto& renderer = tower.Object().AddComponent<engine::MeshRenderer>();
    tower.SetTowerRenderer(engine::RefTo(renderer));
    tower.SetDissolveMaterial(std::make_shared<engine::Material>("Dissolve"));
    m_grid->DissolveAllObjectOnGrid();

    EXPECT_EQ(m_grid->GetCellsCount(), 0);
    EXPECT_FALSE(free.Unlocked());
    EXPECT_FALSE(bought.Unlocked());
    EXPECT_TRUE(bought.IsEmpty()) << "a cell unlocked again while the tower dissolves is free";
    EXPECT_FALSE(tower.IsDestroyed()) << "the tower dissolves before it goes";
    // Only a cell that has to be bought again dissolves with an effect.
    int effects = 0;
    // Only scene objects are counted, so the tower's material, also named Dissolve, does not add
    // to the sum.
    for (const engine::SceneObject* object : m_engine.Objects()) {
        effects += object->Name() == "Dissolve" ? 1 : 0;
    }
    EXPECT_EQ(effects, 1);
}

} // namespace
} // namespace bridgehold
