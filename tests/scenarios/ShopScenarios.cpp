// A new player's first purchases, only through the protocol.
#include "Bridgehold.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace bridgehold::scenarios {
namespace {

using Json = nlohmann::json;

// Items are looked up by position, so an id is also its index in the list. The result refers into
// the given state, which must outlive it.
const Json& Item(const Json& state, int id) { return state["shop"]["items"][static_cast<std::size_t>(id)]; }

bool HasButton(const Json& reply, const std::string& name) {
    for (const Json& button : reply["buttons"]) {
        if (button["name"] == name) {
            return true;
        }
    }
    return false;
}

// The numbers beside the script are zero-based reply indices, one reply per command, so adding or
// removing a command shifts the ones after it. The run is not strict because the press on the
// locked item is meant to be refused.
TEST(ShopScenario, ANewPlayerBuysTwoTurretsThatTakeTheFreeCellsWhenTheShopCloses) {
    const RunResult run = RunBridgehold("until-loaded\n"
                                        "frames 5\n"
                                        "state\n"                   // 2
                                        "press ShopButton\n"
                                        "seconds 1\n"
                                        "press ShopTab/TURRETS\n"
                                        "seconds 1\n"
                                        "buttons\n"                 // 7
                                        "press ShopItem/11\n"       // 8: locked until wave 5
                                        "press ShopItem/10\n"
                                        "state\n"                   // 10
                                        "press ShopItem/10\n"
                                        "state\n"                   // 12
                                        "press ShopItem/10\n"       // 13: no free cell left
                                        "state\n"                   // 14
                                        "press ShopCloseButton\n"
                                        "seconds 1\n"
                                        "state\n");                 // 17
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.replies.size(), 18u);

    const Json& fresh = run.replies[2]["state"];
    // Checked before the items are indexed by id below.
    ASSERT_EQ(fresh["shop"]["items"].size(), 40u);
    EXPECT_EQ(Item(fresh, 10)["type"], "Turret");
    EXPECT_EQ(Item(fresh, 10)["level"], 0);
    EXPECT_EQ(Item(fresh, 10)["state"], "unlocked");
    EXPECT_EQ(Item(fresh, 11)["state"], "locked");
    const double gold = fresh["gold"];
    const double first = Item(fresh, 10)["price"];
    // Two turrets cost 1 + 1.15 = 2.15 times the first price, so 2.5 leaves some to spare.
    ASSERT_GE(gold, first * 2.5) << "a new player can pay for two turrets";

    EXPECT_TRUE(HasButton(run.replies[7], "ShopItem/10"));
    EXPECT_TRUE(HasButton(run.replies[7], "ShopCloseButton"));
    EXPECT_FALSE(HasButton(run.replies[7], "ShopItem/11")) << "a locked item has no buy button";
    EXPECT_FALSE(HasButton(run.replies[7], "ShopButton")) << "the bottom bar made room";
    // With no button for the locked item on screen, the press is answered with an error, and the
    // run goes on.
    EXPECT_EQ(run.replies[8]["ok"], false);

    const Json& once = run.replies[10]["state"];
    // The gold goes at the press, although the turret reaches its cell only after the shop closes.
    EXPECT_DOUBLE_EQ(once["gold"].get<double>(), gold - first);
    // Read after the first purchase, since buying raises the price. It is what the next press has
    // to charge.
    const double second = Item(once, 10)["price"];
    // The increase is a single-precision factor: equal to a few parts in a million.
    EXPECT_NEAR(second, first * 1.15, first * 1e-6) << "the second costs the first times the item's increase";
    EXPECT_EQ(once["ui"]["open"], Json::array({"BlurBackground", "Shop"}));

    const Json& twice = run.replies[12]["state"];
    EXPECT_DOUBLE_EQ(twice["gold"].get<double>(), gold - first - second);
    // Both purchases stay in the queue under the same id; duplicates are not merged.
    EXPECT_EQ(twice["shop"]["queued"], Json::array({10, 10}));
    EXPECT_TRUE(TowerIdsOnCells(twice).empty()) << "bought towers wait for the shop to close";

    const Json& full = run.replies[14]["state"];
    // The third press finds both free cells spoken for by the queue. It brings up the message and
    // leaves gold and queue as they were.
    EXPECT_EQ(full["ui"]["toast"], "NO MORE SPACE FOR TOWERS");
    EXPECT_DOUBLE_EQ(full["gold"].get<double>(), twice["gold"].get<double>());
    EXPECT_EQ(full["shop"]["queued"], Json::array({10, 10}));

    const Json& closed = run.replies[17]["state"];
    // Closing the shop moves the queue onto the cells: two turrets stand there and nothing is left
    // waiting.
    EXPECT_EQ(TowerIdsOnCells(closed), (std::vector<int>{10, 10}));
    EXPECT_TRUE(closed["shop"]["queued"].empty());
    // Two increases, not three: a first price of 100 gives 132.25, so the refused purchase did not
    // raise it.
    EXPECT_NEAR(Item(closed, 10)["price"].get<double>(), first * 1.15 * 1.15, first * 1e-6);
}

// Follows an item through its three states: "locked" before its wave, "unlockable" once the wave
// is reached, "unlocked" once its page has been on screen. The save must then list what was
// unlocked.
TEST(ShopScenario, AnItemThatReachedItsWaveUnlocksWhenItsPageIsShownAndStaysUnlocked) {
    const auto folder = FreshDataDir("AtWaveSix");
    // The list of unlocked towers starts empty, so whatever it holds at the end was unlocked
    // during this run.
    const Json save = {{"Version", "1.0.0"}, {"Gold", 500},         {"WaveNumber", 6},
                       {"TutorialStep", 3},  {"isTutorialCompleted", true}, {"UnlockedTowers", Json::array()}};
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // game starts.
    std::ofstream(folder / "data.json") << save.dump();
    const RunResult run = RunBridgehold("until-loaded\n"
                                        "frames 5\n"
                                        "state\n"                 // 2
                                        "press ShopButton\n"
                                        "seconds 1\n"
                                        "press ShopTab/TURRETS\n"
                                        "seconds 2\n"
                                        "state\n"                 // 7
                                        "buttons\n"               // 8
                                        "press ShopCloseButton\n"
                                        "seconds 1\n"
                                        "background\n"            // saves outside a wave
                                        "state\n",                // 12
                                        {"--strict"}, folder);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.replies.size(), 13u);

    const Json& before = run.replies[2]["state"];
    // At wave 6 these three have reached their wave but wait for their page, while item 12 has not
    // reached its own.
    EXPECT_EQ(Item(before, 1)["state"], "unlockable");
    EXPECT_EQ(Item(before, 11)["state"], "unlockable");
    EXPECT_EQ(Item(before, 20)["state"], "unlockable");
    EXPECT_EQ(Item(before, 12)["state"], "locked");

    const Json& shown = run.replies[7]["state"];
    EXPECT_EQ(Item(shown, 1)["state"], "unlocked") << "the shop opens on the walls' page";
    EXPECT_EQ(Item(shown, 11)["state"], "unlocked") << "its page was on screen";
    // Opening the shop is not enough. Only the walls' page and the turrets' page were shown, so
    // the mortar stays as it was.
    EXPECT_EQ(Item(shown, 20)["state"], "unlockable") << "the mortars' page was never shown";
    EXPECT_TRUE(HasButton(run.replies[8], "ShopItem/11"));

    std::ifstream file(folder / "data.json");
    const Json saved = Json::parse(file);
    // Item 20 is absent because being unlockable is not saved as unlocked.
    EXPECT_EQ(saved["UnlockedTowers"], Json::array({1, 11}));
}

} // namespace
} // namespace bridgehold::scenarios
