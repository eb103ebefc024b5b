/*
 * Checks how a grid cell's prices and effectiveness follow from two content tables and from the
 * prestige upgrades in force. The fixture loads small fixed tables, then a test asks
 * GridUpgradeRepo::Instance() for values. The tables have to be loaded before that call, because
 * obtaining the repo is what fails when the thresholds are unusable. The last test skips the small
 * tables and checks the content the game ships with.
 */
#include "src/grid/GridUpgradeRepo.h"

#include "src/foundation/content/ContentImportManager.h"
#include "src/grid/GridExceptions.h"
#include "src/towers/GlobalUpgrades.h"
#include "tests/src/foundation/content/ContentFixture.h"
#include "tests/src/grid/GridFixture.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace bridgehold {
namespace {

class GridUpgradeRepoTest : public engine::testing::EngineTest {
protected:
    GridUpgradeRepoTest() { Load(testing::TestThresholdsTable); }

    // The grid table is the same on every call and only the thresholds vary, so a test can swap
    // them without touching the prices.
    static void Load(const std::string& thresholds) {
        testing::LoadTables({{"Grid", testing::TestGridTable}, {"GridThresholds", thresholds}});
    }
};

TEST_F(GridUpgradeRepoTest, EffectivenessFollowsTheThresholdSlopesAndStopsAtTheLast) {
    struct Case {
        int cell;
        int level;
        float effectiveness;
    };
    // Between two thresholds effectiveness grows in a straight line. Cell 0 gains 0.1 a level up
    // to level 10 and 0.05 a level from there to 30, so level 20 gives 1.0 + 10 * 0.05 = 1.5.
    const Case cases[] = {
        {0, 0, 0.0f},  {0, 5, 0.5f},  {0, 10, 1.0f}, {0, 20, 1.5f},
        {0, 30, 2.0f}, {0, 40, 2.0f}, // past the last threshold nothing more is gained
        {1, 0, 0.2f},  {1, 10, 1.2f}, // cell 1 has a head start of two levels at the first slope
    };
    GridUpgradeRepo& repo = GridUpgradeRepo::Instance();
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(repo.GetEffectiveness(c.cell, c.level), c.effectiveness) << "cell " << c.cell << " level " << c.level;
    }
}

TEST_F(GridUpgradeRepoTest, EffectivenessTakesThePrestigeMultiplierThenTheAddition) {
    GridUpgradeRepo& repo = GridUpgradeRepo::Instance();
    int raised = 0;
    const engine::Subscription counting = repo.OnGridUpgrade.Subscribe([&raised] { ++raised; });
    GlobalUpgrades::Instance().Grid.EffectivenessMultiplier = 1.5f;
    GlobalUpgrades::Instance().Grid.EffectivenessAddition = 0.25f;
    // The order matters: 1.0 * 1.5 + 0.25 = 1.75, while adding first would give 1.875. At level 0
    // the product is zero and only the addition is left.
    EXPECT_FLOAT_EQ(repo.GetEffectiveness(0, 10), 1.75f);
    EXPECT_FLOAT_EQ(repo.GetEffectiveness(0, 0), 0.25f);
    // Each of the two assignments raises the event once, and the reads after them raise nothing.
    EXPECT_EQ(raised, 2);
}

TEST_F(GridUpgradeRepoTest, CellsReadTheGridTableFromTheBackAndPayThePrestigeMultipliers) {
    GridUpgradeRepo& repo = GridUpgradeRepo::Instance();
    EXPECT_EQ(repo.UnlockCost(0), Gold(0)) << "cell 0 is the last row";
    EXPECT_EQ(repo.UnlockCost(7), Gold(70)) << "cell 7 is row 0";
    EXPECT_EQ(repo.UpgradeCost(3, 1), Gold(10));
    EXPECT_EQ(repo.UpgradeCost(3, 4), Gold(80));

    // The new multipliers show in the next prices without reloading the tables: 70 * 0.5 = 35 and
    // 80 * 0.25 = 20.
    GlobalUpgrades::Instance().Grid.UnlockCostMultiplier = 0.5f;
    GlobalUpgrades::Instance().Grid.UpgradeCostMultiplier = 0.25f;
    EXPECT_EQ(repo.UnlockCost(7), Gold(35));
    EXPECT_EQ(repo.UpgradeCost(3, 4), Gold(20));
}

TEST_F(GridUpgradeRepoTest, ACellWithoutARowIsAContentError) {
    GridUpgradeRepo& repo = GridUpgradeRepo::Instance();
    // The test table covers cells 0 to 7, so 8 is the first index past the end and -1 the first
    // below the start.
    EXPECT_THROW(repo.UnlockCost(8), GridContentException);
    EXPECT_THROW(repo.UpgradeCost(-1, 1), GridContentException);
    EXPECT_THROW(repo.GetEffectiveness(8, 0), GridContentException);
}

TEST_F(GridUpgradeRepoTest, NeighbourThresholdsBracketTheLevel) {
    // A level that sits on a threshold belongs to the bracket ending there, so 10 gives {0, 10}
    // and 11 gives {10, 30}. Level 0 has no bracket below it and takes the first. Past the last
    // threshold the bracket is just the level before and the level itself.
    const std::pair<int, std::pair<int, int>> cases[] = {
        {0, {0, 10}}, {1, {0, 10}}, {10, {0, 10}}, {11, {10, 30}}, {30, {10, 30}}, {31, {30, 31}}, {75, {74, 75}},
    };
    for (const auto& [level, expected] : cases) {
        EXPECT_EQ(GridUpgradeRepo::Instance().GetNeighborThreshold(level), expected) << "level " << level;
    }
}

TEST_F(GridUpgradeRepoTest, FewerThanTwoThresholdsAreAContentError) {
    // One data row gives one threshold, which leaves no second point to draw a slope to.
    Load("Row,Level,Effectiveness\nTypes,Number,Number\n0,0,0.1\n");
    EXPECT_THROW(GridUpgradeRepo::Instance(), GridContentException);
}

// The "max" upgrade search and the labels rely on the shipped tables: one row per cell of the
// scene, prices that grow with every level, and effectiveness that grows up to the last
// threshold.
using ShippedGridContentTest = engine::testing::EngineTest;

TEST_F(ShippedGridContentTest, PricesGrowAndEveryLevelUpToTheLastThresholdPays) {
    GridUpgradeRepo& repo = GridUpgradeRepo::Instance();
    // Asserted first, because the loop below asks for cells 0 to 19 and a missing row would throw.
    ASSERT_EQ(ContentImportManager::Instance().GetRowNumber("Grid"), 20);
    int freeCells = 0;
    for (int cell = 0; cell < 20; ++cell) {
        freeCells += repo.UnlockCost(cell) == Gold::Zero ? 1 : 0;
        // Starts at 1 because each level is compared with the one below it. Both comparisons are
        // strict, so a level that costs or gives the same as its predecessor fails.
        for (int level = 1; level <= repo.MaxEffectiveLevel(); ++level) {
            ASSERT_GT(repo.UpgradeCost(cell, level), repo.UpgradeCost(cell, level - 1)) << "cell " << cell;
            ASSERT_GT(repo.GetEffectiveness(cell, level), repo.GetEffectiveness(cell, level - 1)) << "cell " << cell;
        }
    }
    EXPECT_GE(freeCells, 1) << "a new game needs a cell to put its first tower on";
}

} // namespace
} // namespace bridgehold
