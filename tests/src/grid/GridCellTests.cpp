/*
 * Follows a cell through its states: uninitialized, locked, unlocked at some level, and locked
 * again. Purchases and upgrades are checked against both the cell's level and the wallet, since a
 * refusal must change neither. The fixture's small tables make each price easy to work out by
 * hand. Later cases cover holding towers, the search for the most affordable levels and the
 * scripted tutorial prices.
 */
#include "src/frame/FrameOrder.h"
#include "src/grid/GridCell.h"

#include "src/combat/CombatWorld.h"
#include "src/foundation/flow/GameFlow.h"
#include "src/grid/GridCellTutorial.h"
#include "src/grid/GridExceptions.h"
#include "src/towers/TowerImportManager.h"
#include "src/towers/TowerManager.h"
#include "tests/src/grid/GridFixture.h"

#include <gtest/gtest.h>

namespace bridgehold {
namespace {

using GridCellTest = testing::GridTest;

TEST_F(GridCellTest, ALockedCellIsHiddenOutsideTheGridAndCannotBeUpgraded) {
    GridCell& cell = LockedCell(4, {0, 0, 0});
    EXPECT_EQ(cell.Level(), GridCell::LockedCode);
    EXPECT_FALSE(cell.Unlocked());
    EXPECT_FALSE(cell.Cell().ActiveSelf());
    EXPECT_EQ(m_grid->GetCellsCount(), 0);
    EXPECT_FALSE(cell.TryToUpgrade());
    EXPECT_EQ(m_wallet->Gold(), Gold(1000));

    cell.ShowLabel();
    EXPECT_TRUE(cell.Cell().ActiveSelf()) << "the upgrade mode shows locked cells with their price";
    // HideLabel depends on the lock: it puts a locked cell out of sight again, but leaves an
    // unlocked one showing, as the second call below checks.
    cell.HideLabel();
    EXPECT_FALSE(cell.Cell().ActiveSelf());

    cell.Unlock();
    EXPECT_EQ(cell.Level(), 0);
    EXPECT_TRUE(cell.Cell().ActiveSelf());
    cell.HideLabel();
    EXPECT_TRUE(cell.Cell().ActiveSelf()) << "unlocked cells stay in sight";
}

TEST_F(GridCellTest, ACellNotYetInitializedNeitherUnlocksNorLocks) {
    engine::SceneObject& object = m_engine.CreateObject("Cell");
    GridCell& cell = object.AddComponent<GridCell>();
    // Both calls return without an error, and the level stays Uninitialized until Initialize gives
    // the cell its index.
    cell.Unlock();
    cell.Lock(true);
    EXPECT_EQ(cell.Level(), GridCell::Uninitialized);
    EXPECT_EQ(m_grid->GetCellsCount(), 0);
}

TEST_F(GridCellTest, BuyingACellTakesItsPriceOnce) {
    // The table's rows run opposite to the cell indices: cell 5 reads row 2 and costs 50, which
    // takes the wallet from 1000 to 950.
    GridCell& affordable = LockedCell(5, {0, 0, 0});
    EXPECT_TRUE(affordable.TryToBuy());
    EXPECT_EQ(m_wallet->Gold(), Gold(950));
    EXPECT_TRUE(affordable.Unlocked());
    EXPECT_EQ(m_grid->GetCellsCount(), 1);
    EXPECT_TRUE(affordable.Cell().ActiveSelf());

    EXPECT_FALSE(affordable.TryToBuy()) << "already unlocked";
    // One gold short of the 70 that cell 7 costs, so the refusal is tested right at its edge.
    m_wallet->SetGold(69);
    GridCell& dear = LockedCell(7, {2, 0, 0});
    EXPECT_FALSE(dear.TryToBuy());
    EXPECT_FALSE(dear.Unlocked());
    EXPECT_EQ(m_wallet->Gold(), Gold(69));
}

TEST_F(GridCellTest, AnUpgradePaysFromTheCurrentLevelToTheLevelItReaches) {
    GridCell& cell = UnlockedCell(0, {0, 0, 0});
    // The price adds the current level's cost to that of the level reached. Two single upgrades
    // from level 0 therefore pay 5 + 10 and then 10 + 20, with level 1 counted in both.
    cell.SetLevel(3);
    // Levels 3 and 4: 40 + 80.
    EXPECT_EQ(cell.UpgradeCost(), Gold(120));

    cell.SetLevel(0);
    // Levels 0 and 1: 5 + 10.
    EXPECT_TRUE(cell.TryToUpgrade());
    EXPECT_EQ(cell.Level(), 1);
    EXPECT_EQ(m_wallet->Gold(), Gold(985));
    EXPECT_FLOAT_EQ(cell.Effectiveness(), 0.1f);

    // One gold less than the 30 needed; a refused upgrade leaves level and balance as they were.
    m_wallet->SetGold(29);
    EXPECT_FALSE(cell.TryToUpgrade()) << "levels 1 and 2 cost 10 + 20";
    EXPECT_EQ(cell.Level(), 1);
    EXPECT_EQ(m_wallet->Gold(), Gold(29));
}

TEST_F(GridCellTest, SettingALevelUnlocksOrLocksTheCell) {
    GridCell& cell = LockedCell(0, {0, 0, 0});
    // SetLevel works on a locked cell too: it unlocks the cell and adds it to the grid, with an
    // effectiveness of 5 × 0.1.
    cell.SetLevel(5);
    EXPECT_EQ(cell.Level(), 5);
    EXPECT_FLOAT_EQ(cell.Effectiveness(), 0.5f);
    EXPECT_EQ(m_grid->GetCellsCount(), 1);

    // LockedCode is accepted as a level and takes the cell off the grid, whereas -3 is rejected
    // with an exception.
    cell.SetLevel(GridCell::LockedCode);
    EXPECT_FALSE(cell.Unlocked());
    EXPECT_EQ(m_grid->GetCellsCount(), 0);
    EXPECT_THROW(cell.SetLevel(-3), GridException);
}

TEST_F(GridCellTest, OnlyTowersStandOnCells) {
    GridCell& cell = UnlockedCell(0, {0, 0, 0});
    // The message itself is checked here, which EXPECT_THROW cannot do; FAIL ends the test if
    // SetObject accepts null.
    try {
        cell.SetObject(nullptr);
        FAIL() << "no exception";
    } catch (const GridException& error) {
        EXPECT_STREQ(error.what(), "Just use PickUpObject");
    }
    // An object without a Tower component is refused, and the cell must still be empty afterwards.
    EXPECT_THROW(cell.SetObject(&m_engine.CreateObject("Rock")), GridException);
    EXPECT_TRUE(cell.IsEmpty());

    const Tower& tower = TowerOn(cell);
    EXPECT_EQ(cell.Tower(), &tower);
    cell.PickUpObject();
    EXPECT_TRUE(cell.IsEmpty());
    EXPECT_EQ(cell.Tower(), nullptr);
}

TEST_F(GridCellTest, LockingDestroysTheTowerOnlyWhenAsked) {
    engine::SceneObject& managers = m_engine.CreateObject("TowerManagers");
    managers.AddComponent<CombatWorld>(BuildFrameOrder);
    managers.AddComponent<TowerImportManager>();
    managers.AddComponent<TowerManager>();
    GridCell& kept = UnlockedCell(1, {0, 0, 0});
    GridCell& cleared = UnlockedCell(2, {2, 0, 0});
    const Tower& survivor = TowerOn(kept);
    const Tower& victim = TowerOn(cleared);

    // The flag decides only what becomes of the tower. Both cells leave the grid, so the count
    // drops to 0 either way.
    kept.Lock(false);
    cleared.Lock(true);
    EXPECT_FALSE(survivor.Object().IsDestroyed());
    EXPECT_TRUE(victim.Object().IsDestroyed());
    EXPECT_TRUE(cleared.IsEmpty());
    EXPECT_EQ(m_grid->GetCellsCount(), 0);
}

TEST_F(GridCellTest, LevelsPerUpgradeFollowTheSelector) {
    GridCell& cell = UnlockedCell(0, {0, 0, 0});
    // From level 0, k levels cost 10 × 2^k − 5: 15, 35, 75, 155, 315, 635, 1275 ...
    struct Case {
        int multiplier;
        double gold;
        int levels;
    };
    // A fixed multiplier is taken as it stands, even with no gold. The max search stops at the
    // last count whose price is below the balance: with 1000 gold, 6 levels cost 635 and 7 would
    // cost 1275. With 1e12, 30 levels cost about 1.07e10, so there the last threshold sets the
    // limit and not the gold.
    const Case cases[] = {
        {1, 1000, 1},
        {10, 0, 10},
        {100, 0, 100},
        {GridCell::MaxMultiplier, 1000, 6},
        {GridCell::MaxMultiplier, 36, 2},
        {GridCell::MaxMultiplier, 35, 1}, // the balance must exceed the price
        {GridCell::MaxMultiplier, 3, 1},  // too poor for any upgrade
        {GridCell::MaxMultiplier, 1e12, 30}, // no further than the last threshold
    };
    for (const Case& c : cases) {
        // The gold has to be set first, because the max search works from the balance it finds
        // when it is called.
        m_wallet->SetGold(c.gold);
        cell.UpdateLevelsToUpgrade(c.multiplier);
        EXPECT_EQ(cell.LevelsToUpgrade(), c.levels) << "x" << c.multiplier << " with " << c.gold;
    }
    EXPECT_THROW(cell.UpdateLevelsToUpgrade(0), GridException);

    cell.SetLevel(30);
    cell.UpdateLevelsToUpgrade(GridCell::MaxMultiplier);
    EXPECT_EQ(cell.LevelsToUpgrade(), 1) << "at the last threshold one level is still offered";
}

// Prices that never grow would keep the "max" search adding levels for ever.
class FlatPricedGridCellTest : public testing::GridTest {
protected:
    // The single row has an upgrade cost of 0 and a factor of 1, so every level is free and any
    // balance above zero exceeds the price of any number of levels.
    FlatPricedGridCellTest()
        : GridTest("Row,UnlockCost,UpgradeCost,UpgradeCostIncrease,LevelShift\nTypes,Number,Number,Number,Number\n"
                   "0,0,0,1,0\n") {}
};

TEST_F(FlatPricedGridCellTest, TheMaxSearchStopsAtTheLastThreshold) {
    GridCell& cell = UnlockedCell(0, {0, 0, 0});
    cell.SetLevel(4);
    cell.UpdateLevelsToUpgrade(GridCell::MaxMultiplier);
    // The last threshold is level 30 and the cell stands at 4, which leaves 30 − 4 = 26 levels.
    EXPECT_EQ(cell.LevelsToUpgrade(), 26);
}

// The course of play as far as a cell asks: whether a tutorial runs.
class TutorialFlow : public engine::Component, public GameFlow {
public:
    // Public so that a test can end and resume the tutorial while the cell exists.
    bool tutorial = true;

    bool IsGameLoaded() const override { return true; }
    bool IsGameLost() const override { return false; }
    bool IsTutorial() const override { return tutorial; }
    void SetIsGameRated(bool) override {}
    void RateGame() override {}
    void StopTime(bool) override {}
    bool IsTimeStopped() const override { return false; }
    void SetAutoSave(bool) override {}
    void ManualSave() override {}

protected:
    // Registering makes this component the GameFlow that cells ask, so it has to be added before
    // their prices are read.
    void Awake() override { GameFlow::Register(*this); }
};

TEST_F(GridCellTest, TutorialCellsUseTheirScriptedPricesDuringTheTutorialUntilTheirFinishLevel) {
    auto& flow = m_engine.CreateObject("GameFlow").AddComponent<TutorialFlow>();
    engine::SceneObject& object = m_engine.CreateObject("TutorialCell");
    auto& cell = object.AddComponent<GridCellTutorial>();
    cell.Initialize(0);
    // Scripted prices of 3 to unlock, 4 to upgrade from level 0 and 8 from level 1. Cell 0 is free
    // in the table, so an unlock price of 3 can only come from the script.
    cell.SetMockCosts(2, 3, 4, 2);
    EXPECT_EQ(cell.UnlockCost(), Gold(3));
    cell.Unlock();
    EXPECT_EQ(cell.UpgradeCost(), Gold(4));
    cell.SetLevel(1);
    EXPECT_EQ(cell.UpgradeCost(), Gold(8));
    // The cell stays at level 1 while its price goes from 8 to 30, so the price must be worked out
    // on each request and not stored.
    flow.tutorial = false;
    // Past the tutorial the table prices hold from the first level: levels 1 and 2, 10 + 20.
    EXPECT_EQ(cell.UpgradeCost(), Gold(30));
    flow.tutorial = true;
    // At level 2 the script is finished, and the table prices apply although the tutorial still
    // runs.
    cell.SetLevel(2);
    // Levels 2 and 3 from the table: 20 + 40.
    EXPECT_EQ(cell.UpgradeCost(), Gold(60));
}

} // namespace
} // namespace bridgehold
