/*
 * Checks how the grid's levels and towers go into a save and come back, and how bad saves are
 * handled. Tests write a file with chosen members, load it through SaveUtility, run frames where
 * towers have to appear, and compare the grid's arrays, the wallet and the log. A saved level is
 * one above the cell's own level, 0 stands for a locked cell, and -1 marks a cell without a tower.
 * Gold in several files shows whether the rest of a save still loads when the grid's part is
 * refused or absent.
 */
#include "engine/core/Log.h"
#include "tests/src/game/save/SaveFixture.h"

#include <gtest/gtest.h>

namespace bridgehold::testing {
namespace {

using engine::Log;
using engine::LogLevel;

class GridSaveTest : public SaveTest {
protected:
    GridSaveTest() : SaveTest(12) {}

    // Both arrays hold one entry per cell in index order, in the form used by the save.
    std::vector<int> TowerIds() const { return m_gridUpgrades->GetIdOfObjectsOnGridAsArray(); }
    std::vector<int> Levels() const { return m_gridUpgrades->GetGridLevelsArray(); }
};

TEST_F(GridSaveTest, CellIndicesRunFrontRowFirstLeftToRight) {
    const std::vector<GridCell*> cells = m_gridUpgrades->GridCells();
    // Stops the test on a wrong count, because the loop below would otherwise index past the end.
    ASSERT_EQ(cells.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(cells[i]->Index(), i);
        EXPECT_EQ(cells[i]->Cell().Name(), "Cell" + std::to_string(i));
    }
}

TEST_F(GridSaveTest, TheFreeCellsAreUnlockedAndTheOthersLeftAsTheyAre) {
    // The shipped table prices cells 1 and 2 at nothing.
    Cell(5).SetLevel(4);
    Cell(1).SetLevel(3);
    m_gridUpgrades->AddFreeCellsToGrid();
    // Cell 1 is free but already open, so it keeps level 3, saved as 4. Cell 2 goes from locked to
    // level 0, saved as 1. Cell 5 is saved as 5, and the other cells stay locked.
    EXPECT_EQ(Levels(), (std::vector<int>{0, 4, 1, 0, 0, 5, 0, 0, 0, 0, 0, 0}));
}

// Twelve cells, cell 3 locked, cell 5 holding tower 14 at 40 % health.
TEST_F(GridSaveTest, TheSaveHoldsTheGridCellByCell) {
    for (int i = 0; i < 12; ++i) {
        // Open cells get i % 3, which is saved one higher: cell 4 has level 1 and is saved as 2,
        // cell 5 has level 2 and is saved as 3.
        Cell(i).SetLevel(i == 3 ? GridCell::LockedCode : i % 3);
    }
    Tower& tower = TowerOnCell(14, 5);
    tower.SetCurrentHealthPercent(0.4f);
    SaveUtility::Instance().Save();

    const Json save = ReadSave();
    EXPECT_EQ(save["GridLevels"], Json({1, 2, 3, 0, 2, 3, 1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(save["TowersOnGrid"], Json({-1, -1, -1, -1, -1, 14, -1, -1, -1, -1, -1, -1}));
    const Json& health = save["TowersHealth"];
    ASSERT_EQ(health.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        // The tolerance allows for a health that does not hit 0.4 exactly; the check after the
        // loop compares with the tower's own percentage.
        EXPECT_NEAR(health[i].get<double>(), i == 5 ? 0.4 : 0.0, 0.001) << i;
    }
    EXPECT_FLOAT_EQ(health[5].get<float>(), tower.GetCurrentHealthPercent());
}

TEST_F(GridSaveTest, ArraysOfTheWrongLengthOrWithBadEntriesAreReportedAndIgnored) {
    struct Case {
        const char* name;
        Json members;
        const char* message;
    };
    const Json twelveEmpty = Json(std::vector<int>(12, -1));
    const Json twelveHealths = Json(std::vector<float>(12, 0.0f));
    // In the expected messages, o and h are the lengths of the saved id and health arrays: one id
    // with 12 healths gives "o:1/h:12".
    const std::vector<Case> cases{
        {"levels too long", {{"GridLevels", Json(std::vector<int>(13, 1))}}, "error of loading grid levels"},
        {"towers too short", {{"TowersOnGrid", {-1}}, {"TowersHealth", twelveHealths}}, "t:12/o:1/h:12"},
        {"health too long", {{"TowersOnGrid", twelveEmpty}, {"TowersHealth", Json(std::vector<float>(20, 0))}},
         "t:12/o:12/h:20"},
    };
    for (const Case& bad : cases) {
        Log::Clear();
        // Level 2, saved as 3, and a tower with id 3 are the state that each refused array must
        // leave as it is.
        Cell(0).SetLevel(2);
        TowerOnCell(3, 0);
        Json members = bad.members;
        // Added to every case, to show that loading goes on past the refused array.
        members.emplace("Gold", 5);
        WriteSave(members);
        SaveUtility::Instance().LoadData(true);
        Frames(1);

        EXPECT_TRUE(Log::Contains(LogLevel::Error, bad.message)) << bad.name;
        EXPECT_EQ(Levels()[0], 3) << bad.name;
        EXPECT_EQ(TowerIds()[0], 3) << bad.name;
        // The rest of the save still counts.
        EXPECT_EQ(m_wallet->Gold(), Gold(5)) << bad.name;
        // Empties the cell so that the next case can place its tower there again.
        Cell(0).DestoryTower();
    }
    // A save file never hands the manager a negative level (its reader repairs one alone); other
    // callers are refused all the same.
    m_gridUpgrades->LoadGridFromSaves(std::vector<int>{1, -4});
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "below 0"));
    // The shipped thresholds end at level 100, saved as 101.
    m_gridUpgrades->LoadGridFromSaves(std::vector<int>{1, 102});
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "past the last"));
    // Both arrays begin with a valid 1, yet cell 0 still reads 3: one bad entry refuses the whole
    // array before any of it is applied.
    EXPECT_EQ(Levels()[0], 3);
}

TEST_F(GridSaveTest, AShorterLevelsArrayLeavesTheNewCellsLocked) {
    // Three entries for twelve cells: the first three are applied, and the nine cells without an
    // entry stay at 0, which is locked. Compare the array of 13, which is refused.
    WriteSave({{"GridLevels", {2, 1, 0}}});
    SaveUtility::Instance().LoadData(true);
    EXPECT_EQ(Levels(), (std::vector<int>{2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(GridSaveTest, TowersThatCannotStandAreLeftOutAndTheRestRestored) {
    // Cell 0: no such template; 1: fine; 2: locked; 3: health beyond full; 4: fine at 25 %.
    std::vector<int> ids(12, -1);
    std::vector<float> health(12, 0.0f);
    ids[0] = 999, ids[1] = 14, ids[2] = 5, ids[3] = 20, ids[4] = 31;
    health[0] = 1, health[1] = 0.5f, health[2] = 1, health[3] = 3, health[4] = 0.25f;
    WriteSave({{"GridLevels", {1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}}, {"TowersOnGrid", ids}, {"TowersHealth", health}});
    SaveUtility::Instance().LoadData(true);
    Frames(3);

    // Cells 0 and 2 lose their towers, one for its unknown id and one because the cell is locked.
    // Cell 3 keeps its tower, with a health of 3 cut to 1.
    EXPECT_EQ(TowerIds(), (std::vector<int>{-1, 14, -1, 20, 31, -1, -1, -1, -1, -1, -1, -1}));
    // The reader empties the cell of an id without a tower and holds a health to full.
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "TowersOnGrid[0] 999 is not valid"));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "TowersHealth[3] 3.0 is outside"));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "GridUpgradeManager - save - try to load tower on locked grid"));
    EXPECT_NEAR(Cell(1).Tower()->GetCurrentHealthPercent(), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(Cell(3).Tower()->GetCurrentHealthPercent(), 1.0f);
    EXPECT_NEAR(Cell(4).Tower()->GetCurrentHealthPercent(), 0.25f, 0.01f);
}

// A new grid has no open cell until the game is loaded: a save without towers must load there,
// and one with towers must not stop the rest of the load.
TEST_F(GridSaveTest, AGridWithoutOpenCellsLoadsASaveAndLeavesOutOnlyItsTowers) {
    struct Case {
        const char* name;
        int tower;
        bool reported;
    };
    // The same locked grid is loaded without and with a tower in cell 0; only the second may log
    // the error.
    const Case cases[] = {{"no tower", -1, false}, {"a tower", 14, true}};
    for (const Case& c : cases) {
        Log::Clear();
        std::vector<int> ids(12, -1);
        ids[0] = c.tower;
        WriteSave({{"Gold", 7},
                   {"GridLevels", std::vector<int>(12, 0)},
                   {"TowersOnGrid", ids},
                   {"TowersHealth", std::vector<float>(12, 1.0f)}});
        SaveUtility::Instance().LoadData(true);
        Frames(1);
        EXPECT_EQ(Log::Contains(LogLevel::Error, "Grid cells not initialize before towers save loaded"), c.reported)
            << c.name;
        // No tower appears in either case, and the gold below must arrive in both.
        EXPECT_EQ(TowerIds(), std::vector<int>(12, -1)) << c.name;
        EXPECT_EQ(m_wallet->Gold(), Gold(7)) << c.name;
    }
}

TEST_F(GridSaveTest, ASaveWithoutTheGridIsReportedAndTheGridKept) {
    // Level 1 is saved as 2, so reading 2 after the load shows that the grid was not reset.
    Cell(0).SetLevel(1);
    WriteSave({{"Gold", 5}});
    SaveUtility::Instance().LoadData(true);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "GridUpgradeManager - save doesn't exist"));
    EXPECT_EQ(Levels()[0], 2);
    EXPECT_EQ(m_wallet->Gold(), Gold(5));
}

} // namespace
} // namespace bridgehold::testing
