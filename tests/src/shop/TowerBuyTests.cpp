/*
 * Tests buying, queueing, placing, unlocking and saving of towers through the shop. A purchase
 * takes gold, raises that item's price and puts its id in a queue. The queue is emptied either
 * into free cells of the grid or, when a wave is lost, by dropping it, which also takes the price
 * back. Queued towers count against the open cells, so the two cells opened by the fixture set how
 * much can be bought.
 */
#include "src/foundation/content/ContentImportManager.h"
#include "src/game/save/SaveUtility.h"
#include "src/shop/ItemState.h"
#include "src/shop/ShopView.h"
#include "tests/src/game/GameFlowFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace bridgehold::testing {
namespace {

// The shipped shop on the four-cell grid of the game-flow fixture, two cells open.
class TowerBuyTest : public GameFlowTest {
protected:
    TowerBuyTest() {
        Frames(2);
        Cell(0).SetLevel(0);
        Cell(1).SetLevel(0);
        m_wallet->SetGold(bridgehold::Gold(kRich));
    }

    // Enough for a few of the first towers at the shipped prices.
    static constexpr double kRich = 100000;

    static double ShippedCost(const char* table, int id) {
        return ContentImportManager::Instance().GetDataFloat(table, std::to_string(id), "Cost");
    }

    double Balance() const { return m_wallet->Gold().Value(); }
};

TEST_F(TowerBuyTest, EachPurchaseRaisesThePriceByItsFactorAndALostWaveTakesTheQueuedOnesBack) {
    ASSERT_TRUE(m_shop->IsTowerBuyDataImported());
    const double first = m_shop->TowerCost(kTurret).Value();
    EXPECT_DOUBLE_EQ(first, ShippedCost("Turrets", kTurret)) << "the shipped first turret";
    ASSERT_TRUE(m_shop->BuyTowerIfPossible(kTurret));
    const double second = m_shop->TowerCost(kTurret).Value();
    // The factor is a float widened to double, about 1.14999998. The literal 1.15 would miss the
    // tolerance of EXPECT_DOUBLE_EQ, which is 4 units in the last place.
    EXPECT_DOUBLE_EQ(second, first * static_cast<double>(1.15f));
    ASSERT_TRUE(m_shop->BuyTowerIfPossible(kTurret));
    EXPECT_DOUBLE_EQ(Balance(), kRich - first - second);
    EXPECT_EQ(m_shop->TowerToSpawnList(), (std::vector<int>{kTurret, kTurret}));
    EXPECT_DOUBLE_EQ(m_shop->TowerCost(kWall).Value(), ShippedCost("Walls", kWall)) << "every item counts its own purchases";

    // Both purchases are undone in the queue and in the price, which drops two steps to the first
    // one, but not in the gold.
    m_gameplay->OnWaveLost.Invoke();
    EXPECT_TRUE(m_shop->TowerToSpawnList().empty());
    EXPECT_DOUBLE_EQ(m_shop->TowerCost(kTurret).Value(), first);
    EXPECT_DOUBLE_EQ(Balance(), kRich - first - second) << "the gold spent is not returned";
}

TEST_F(TowerBuyTest, TheQueueTakesTheFreeCellsWhenPlaced) {
    m_shop->BuyTowerIfPossible(kTurret);
    m_shop->BuyTowerIfPossible(kWall);
    m_shop->ExecuteTowerBuy(0);
    Frames(20);
    EXPECT_TRUE(m_shop->TowerToSpawnList().empty());
    ASSERT_NE(Cell(0).Tower(), nullptr);
    ASSERT_NE(Cell(1).Tower(), nullptr);
    // The sum accepts the two towers in either cell.
    EXPECT_EQ(Cell(0).Tower()->ID + Cell(1).Tower()->ID, kTurret + kWall);
}

TEST_F(TowerBuyTest, RefusalsTakeNoMoneyAndOnlyLackOfGoldCountsAsAFailedTry) {
    m_wallet->SetGold(bridgehold::Gold(10));
    for (int tries = 1; tries <= 3; ++tries) {
        EXPECT_FALSE(m_shop->BuyTowerIfPossible(kTurret));
        EXPECT_EQ(m_shop->FailedTries(), tries);
    }
    EXPECT_FALSE(m_shop->BuyTowerIfPossible(kTurret));
    EXPECT_EQ(m_shop->FailedTries(), 0) << "the fourth try offers gold and starts the count again";
    EXPECT_DOUBLE_EQ(Balance(), 10);

    m_wallet->SetGold(bridgehold::Gold(kRich));
    m_shop->BuyTowerIfPossible(kWall);
    m_shop->BuyTowerIfPossible(kWall);
    // Gold is short as well here, so the count staying at 0 shows that the full grid is what
    // refuses the purchase.
    m_wallet->SetGold(bridgehold::Gold(1));
    EXPECT_FALSE(m_shop->CanBuyMore()) << "both open cells are taken by the queue";
    EXPECT_FALSE(m_shop->BuyTowerIfPossible(kTurret));
    EXPECT_EQ(m_shop->FailedTries(), 0) << "a full grid is no failed try";
    EXPECT_DOUBLE_EQ(Balance(), 1);
}

TEST_F(TowerBuyTest, AnItemUnlocksAfterItsWaveAndOnceSeenStaysUnlocked) {
    constexpr int kTurretLevel2 = kTurret + 1; // unlocks after wave 5
    struct Case {
        int wave;
        int item;
        ItemState state;
    };
    // Wave 5 itself is still too early and 6 is the first that qualifies. CanBeUnlocked is true
    // for both other states, Unlocked included.
    for (const Case c : {Case{5, kTurretLevel2, ItemState::Locked}, Case{6, kTurretLevel2, ItemState::Unlockable},
                         Case{0, kTurret, ItemState::Unlocked}}) {
        m_waves->SetWaveNumber(c.wave);
        EXPECT_EQ(m_unlocks->GetState(c.item), c.state) << "item " << c.item << " at wave " << c.wave;
        EXPECT_EQ(m_shop->CanBeUnlocked(c.item), c.state != ItemState::Locked);
    }
    std::vector<int> announced;
    const engine::Subscription listening =
        m_unlocks->OnUnlockableTower.Subscribe([&](int id) { announced.push_back(id); });
    // The last case left the wave at 0, too early for the level 2 items.
    m_waves->SetWaveNumber(6);
    m_unlocks->NotifyOfUnlockable();
    // Wall and turret of level 2 (after wave 5) and the first mortar (after wave 4); the items
    // open from the start are never announced.
    EXPECT_EQ(announced, (std::vector<int>{kWall + 1, kTurretLevel2, 20}));
    // A high enough wave makes an item Unlockable; this call is what makes it Unlocked.
    m_unlocks->Unlock(kTurretLevel2);
    EXPECT_EQ(m_unlocks->GetState(kTurretLevel2), ItemState::Unlocked);
}

TEST_F(TowerBuyTest, ASavedShopComesBackAndValuesOutOfRangeAreIgnored) {
    // Counts start at 1, so a 0 is no count and its entry stays as it was: {3, 0, 2} gives 3, 1, 2
    // and then 37 ones.
    m_shop->SetTowerBought(std::vector<int>{3, 0, 2});
    EXPECT_EQ(m_shop->TowerBought().size(), 40u) << "a short list keeps 1 for the rest";
    EXPECT_EQ(m_shop->TowerBought()[0], 3);
    EXPECT_EQ(m_shop->TowerBought()[1], 1) << "a count below 1 is ignored";
    EXPECT_EQ(m_shop->TowerBought()[2], 2);
    std::vector<int> tooLong(45, 2);
    m_shop->SetTowerBought(tooLong);
    EXPECT_EQ(m_shop->TowerBought(), std::vector<int>(40, 2)) << "entries past the catalogue are ignored";

    // Ids outside the catalogue are left out one by one, here and in the list of unlocks, and the
    // valid ones stay.
    m_shop->SetTowerToSpawnList(std::vector<int>{kTurret, 99, -1});
    EXPECT_EQ(m_shop->TowerToSpawnList(), std::vector<int>{kTurret});
    m_unlocks->LoadSave(std::vector<int>{11, 400});
    EXPECT_EQ(m_unlocks->GetUnlockedArray(), std::vector<int>{11});

    // Saved after the bad values were dropped, so the file must hold the filtered lists and not
    // what was passed in.
    SaveUtility::Instance().Save();
    const Json saved = ReadSave();
    EXPECT_EQ(saved["TowerBought"], Json(std::vector<int>(40, 2)));
    EXPECT_EQ(saved["TowersToSpawn"], Json(std::vector<int>{kTurret}));
    EXPECT_EQ(saved["UnlockedTowers"], Json(std::vector<int>{11}));

    // One more would overflow int, which is undefined behaviour for a signed type, so AddTower
    // must stop at the maximum.
    m_shop->SetTowerBought(std::vector<int>{std::numeric_limits<int>::max()});
    m_shop->AddTower(0);
    EXPECT_EQ(m_shop->TowerBought()[0], std::numeric_limits<int>::max()) << "a count stops at its top";
}

TEST_F(TowerBuyTest, AWrongShopPageIsRefusedBeforeTheShopOpens) {
    auto& shop = m_engine.CreateObject("Shop").AddComponent<ShopView>();
    // The nearest wrong value on each side of 0..PageCount - 1. The check must come before the
    // shop changes state, or a refused page would leave it open.
    for (const int page : {-1, ShopView::PageCount}) {
        EXPECT_THROW(shop.ShopActivator(page), std::invalid_argument) << page;
        EXPECT_FALSE(shop.IsShopOpen());
    }
    shop.ShopActivator(ShopView::PageCount - 1);
    EXPECT_TRUE(shop.IsShopOpen());
}

} // namespace
} // namespace bridgehold::testing
