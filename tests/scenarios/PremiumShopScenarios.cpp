/*
 * Sells gold for videos and for premium, and checks what each sale does to the wallet, the open
 * screens and the files in the data folder. Both tests write a wallet into a saved game, send a
 * whole script of commands in one run and then compare the numbered state replies with one
 * another. The gold strip's test runs a second game on the same folder, so what it finds there
 * comes from the first run's save.
 */
#include "Bridgehold.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace bridgehold::scenarios {
namespace {

using Json = nlohmann::json;

// Overwrites the two balances in an otherwise ordinary save. Each stream is a temporary that
// closes at the end of its statement, so the file is complete before a game opens it.
std::filesystem::path SavedWallet(const std::string& name, double gold, int premium) {
    const auto folder = SavedGame(name, kTurretLevel5, 3, 1.0f, 0);
    Json save = Json::parse(std::ifstream(folder / "data.json"));
    save["Gold"] = gold;
    save["Premium"] = premium;
    std::ofstream(folder / "data.json") << save.dump();
    return folder;
}

bool Listed(const Json& buttons, const std::string& name) {
    for (const Json& button : buttons["buttons"]) {
        if (button["name"] == name) {
            return true;
        }
    }
    return false;
}

// The gold strip: its first segment free, the rest for watched videos only (a skipped one pays
// nothing and leaves the button working), then a cooldown with its reminder, kept over a restart
// and ended by the wall clock.
TEST(PremiumShopScenario, TheGoldStripPaysThroughItsSegmentsAndRestsOverARestart) {
    const auto folder = SavedWallet("FreeCash", 500, 5);
    {
        const std::string watch = "press FreeCashButton\nseconds 7\n";
        // State replies are numbered in script order: 0 with the shop open, 1 after the free
        // segment, 2 after the skipped video, 3 after three watched ones, 4 after the pack.
        const RunResult run = RunBridgehold(
            "until-loaded\npress PremiumShopButton\nseconds 1\nstate\npress FreeCashButton\nstate\n"
            "ads skipped\nseconds 2\npress FreeCashButton\nseconds 5\nstate\nbuttons\nads rewarded\nseconds 2\n" +
                watch + watch + watch + "state\npress GoldPack/GLarge\nstate\npress PremiumShopCloseButton\nseconds 1\nquit\n",
            {"--strict"}, folder);
        ASSERT_EQ(run.exitCode, 0) << run.replies.back().dump();
        const Json opened = run.Reply("state", 0)["state"];
        const Json first = run.Reply("state", 1)["state"];
        const double perSecond = opened["goldPerSecond"];
        // Two minutes of income, but at least 200: an income of 1 a second pays 200, an income of
        // 5 pays 600.
        EXPECT_NEAR(first["gold"].get<double>() - opened["gold"].get<double>(), std::max(200.0, perSecond * 120), 1);
        EXPECT_EQ(first["freeCash"][0]["state"], "watchAd");
        const Json skipped = run.Reply("state", 2)["state"];
        EXPECT_EQ(skipped["gold"], first["gold"]);
        // The free claim moved the strip from segment 0 to 1, and the skipped video must not move
        // it further.
        EXPECT_EQ(skipped["freeCash"][0]["segment"], 1);
        EXPECT_TRUE(Listed(run.Reply("buttons"), "FreeCashButton")) << "usable again after the skipped video";
        const Json done = run.Reply("state", 3)["state"];
        // One free claim and three watched videos make four segments, which ends the strip.
        EXPECT_EQ(done["freeCash"][0]["segment"], 4);
        EXPECT_EQ(done["freeCash"][0]["state"], "wait");
        // Four hours are 14400 s; the tolerance covers the seconds played since the cooldown
        // began.
        EXPECT_NEAR(done["freeCash"][0]["cooldownSeconds"].get<double>(), 240 * 60, 5);
        EXPECT_EQ(done["freeCash"][1]["state"], "collect") << "the token strip is untouched";
        const Json pack = run.Reply("state", 4)["state"];
        EXPECT_EQ(pack["gold"], done["gold"]) << "a pack dearer than the tokens held sells nothing";
        EXPECT_EQ(pack["premium"], done["premium"]);
        Json reminder;
        const Json reminders = Json::parse(std::ifstream(folder / "notifications.json"));
        for (const Json& notification : reminders["notifications"]) {
            // Picks the reminder with id 2 wherever it stands in the list. Without one, the value
            // stays null and the title check fails.
            reminder = notification["id"] == 2 ? notification : reminder;
        }
        EXPECT_EQ(reminder["title"], "Free Cash!");
    }
    // The first state is read before the clock moves, the second after 14500 s, which is 100 s
    // more than the full cooldown.
    const RunResult again = RunBridgehold(
        "until-loaded\nstate\nclock 14500\npress PremiumShopButton\nseconds 2\nstate\n", {"--strict"}, folder);
    const Json kept = again.Reply("state", 0)["state"]["freeCash"][0];
    EXPECT_EQ(kept["segment"], 4);
    EXPECT_GT(kept["cooldownSeconds"].get<double>(), 14000);
    const Json restarted = again.Reply("state", 1)["state"]["freeCash"][0];
    EXPECT_EQ(restarted["segment"], 0);
    EXPECT_EQ(restarted["state"], "collect");
    EXPECT_TRUE(SentEvent(folder, "premium_shop_open"));
}

// Short of gold four times in a row (with room on the grid), the player is shown the gold packs over the tower shop; a
// pack bought there pays at once, and closing the packs leaves the tower shop as it was.
TEST(PremiumShopScenario, TheFourthPurchaseShortOfGoldOpensTheGoldPacks) {
    const auto folder = SavedWallet("GoldOffer", 0, 40);
    Json save = Json::parse(std::ifstream(folder / "data.json"));
    // Opens one more cell, since the save's three turrets take up cells of their own.
    save["GridLevels"][5] = 1;
    std::ofstream(folder / "data.json") << save.dump();
    const RunResult run = RunBridgehold(
        "until-loaded\npress ShopButton\nseconds 1\npress ShopItem/0\npress ShopItem/0\npress ShopItem/0\nstate\n"
        "press ShopItem/0\nseconds 1\nstate\npress GoldPack/GSmall\nstate\npress PremiumShopCloseButton\nseconds 1\nstate\nframes 2\n",
        {"--strict"}, folder);
    ASSERT_EQ(run.exitCode, 0) << run.replies.back().dump();
    const Json three = run.Reply("state", 0)["state"]["ui"]["open"];
    // Counting the name keeps the check independent of the order in which open screens are listed.
    EXPECT_EQ(std::count(three.begin(), three.end(), "PremiumShop"), 0);
    const Json four = run.Reply("state", 1)["state"];
    const Json open = four["ui"]["open"];
    EXPECT_EQ(std::count(open.begin(), open.end(), "PremiumShop"), 1);
    EXPECT_EQ(std::count(open.begin(), open.end(), "Shop"), 1);
    const Json bought = run.Reply("state", 2)["state"];
    // The wallet started at 0, so the balance is compared with the pack's yield directly: ten
    // minutes of income, at least 1000. An income of 5 a second would give 3000.
    EXPECT_NEAR(bought["gold"].get<double>(), std::max(1000.0, four["goldPerSecond"].get<double>() * 600), 1);
    EXPECT_EQ(bought["premium"], 30);
    const Json closed = run.Reply("state", 3)["state"]["ui"]["open"];
    EXPECT_EQ(std::count(closed.begin(), closed.end(), "PremiumShop"), 0);
    EXPECT_EQ(std::count(closed.begin(), closed.end(), "Shop"), 1);
    EXPECT_EQ(std::count(closed.begin(), closed.end(), "TopPanel"), 0) << "the tower shop's screen stays";
    EXPECT_TRUE(SentEvent(folder, "buy_pack_GSmall"));
    EXPECT_FALSE(SentEvent(folder, "premium_shop_open")) << "an opening by the tower shop is not the player's";
}

} // namespace
} // namespace bridgehold::scenarios
