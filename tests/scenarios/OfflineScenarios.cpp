#include "Bridgehold.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace bridgehold::scenarios {
namespace {

using Json = nlohmann::json;

constexpr double kCapSeconds = 7200;
constexpr int kOfflinePrice = 20;

// Three level-5 turrets on the grid, and the premium given.
std::filesystem::path SavedDefence(const std::string& name, int premium) {
    const auto folder = SavedGame(name, kTurretLevel5, 3, 1.0f, 0);
    Json save = Json::parse(std::ifstream(folder / "data.json"));
    save["Premium"] = premium;
    std::ofstream(folder / "data.json") << save.dump();
    return folder;
}

// Away for three hours, the player is offered the capped two hours at the gold per second, even
// when the app was left during a wave (which saves nothing); the claim is saved at once, so a
// game killed after it offers that time no more.
TEST(OfflineScenario, TheTimeAwayIsOfferedCappedAndPaidOnlyOnce) {
    const auto folder = SavedDefence("OfflineOnce", 10);
    double claimed = 0;
    long long frames = 0;
    {
        RunningBridgehold game({"--strict"}, folder);
        game.Command("until-loaded");
        game.Command("press NextWaveButton");
        game.Command("seconds 20");
        game.Command("background");
        game.Command("clock 10800");
        game.Command("foreground");
        game.Command("frames 30");
        const Json before = game.Command("state")["state"];
        ASSERT_FALSE(before["offline"].is_null()) << before.dump().substr(0, 400);
        const double goldPerSecond = before["goldPerSecond"];
        ASSERT_GT(goldPerSecond, 1);
        EXPECT_NEAR(before["offline"]["gold"].get<double>(), kCapSeconds * goldPerSecond, goldPerSecond);
        EXPECT_NEAR(before["offline"]["secondsAway"].get<double>(), 10800.5, 1) << "not from the wave's start";
        game.Command("seconds 60");
        game.Command("background");
        game.Command("clock 7200");
        game.Command("foreground");
        game.Command("frames 30");
        const Json offer = game.Command("state")["state"];
        ASSERT_FALSE(offer["offline"].is_null());
        EXPECT_TRUE(game.Command("press OfflineCollect")["ok"]);
        const Json after = game.Command("state")["state"];
        claimed = after["gold"];
        EXPECT_NEAR(claimed - offer["gold"].get<double>(), offer["offline"]["gold"].get<double>(), 1);
        EXPECT_TRUE(after["offline"].is_null());
        frames = after["frame"];
    }
    // The killed game's clock had gone 18000 s and its frames ahead of this one's.
    const std::string clock = "clock " + std::to_string(18000 + frames / 60 + 60);
    const RunResult run = RunBridgehold(clock + "\nuntil-loaded\nseconds 2\nstate\n", {"--strict"}, folder);
    const Json state = run.Reply("state")["state"];
    EXPECT_TRUE(state["offline"].is_null()) << "a minute since the claim is not worth a screen";
    EXPECT_NEAR(state["gold"].get<double>(), claimed, 1);
}

// Each way to collect, with the video ending each way: a video not watched pays nothing and the
// screen stays, so the income is still there to take once.
TEST(OfflineScenario, EachWayToCollectPaysItsMultipleOrLeavesTheOfferStanding) {
    struct Case {
        const char* name;
        int premium;
        const char* commands;
        double multiple;
        bool screenStays;
        int premiumSpent;
        const char* event;
    };
    const Case cases[] = {
        {"Watched", 10, "ads rewarded\npress OfflineAd\nseconds 7", 2, false, 0, "Ad_placement_offline"},
        {"Skipped", 10, "ads skipped\npress OfflineAd\nseconds 3", 0, true, 0, "Ad_placement_offline"},
        {"Failed", 10, "ads failed\npress OfflineAd\nseconds 1", 0, true, 0, "Ad_placement_offline"},
        {"SkippedThenCollected", 10, "ads skipped\npress OfflineAd\nseconds 3\npress OfflineCollect", 1, false, 0,
         "Offline_used_normal"},
        {"Premium", 40, "press OfflinePremium", 3, false, kOfflinePrice, "Offline_used_premium"},
        {"ExactPremium", kOfflinePrice, "press OfflinePremium", 3, false, kOfflinePrice, "Offline_used_premium"},
        {"Exit", 10, "press OfflineExit", 1, false, 0, "Offline_used_normal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto folder = SavedDefence(std::string("OfflineClaim") + c.name, c.premium);
        const RunResult run = RunBridgehold(
            std::string("until-loaded\nbackground\nclock 3600\nforeground\nframes 30\nstate\n") + c.commands + "\nstate\nframes 2\n",
            {"--strict"}, folder);
        ASSERT_EQ(run.exitCode, 0) << run.replies.back().dump();
        const Json offer = run.Reply("state", 0)["state"];
        const Json after = run.Reply("state", 1)["state"];
        const double offered = offer["offline"]["gold"];
        EXPECT_NEAR(after["gold"].get<double>() - offer["gold"].get<double>(), c.multiple * offered, offered * 0.01 + 1);
        EXPECT_EQ(after["offline"].is_null(), !c.screenStays);
        EXPECT_EQ(offer["premium"].get<int>() - after["premium"].get<int>(), c.premiumSpent);
        EXPECT_TRUE(SentEvent(folder, c.event));
    }
}

TEST(OfflineScenario, WithoutThePriceThePremiumClaimCannotBePressed) {
    const auto folder = SavedDefence("OfflinePoor", kOfflinePrice - 1);
    const RunResult run =
        RunBridgehold("until-loaded\nbackground\nclock 3600\nforeground\nframes 30\nbuttons\npress OfflinePremium\n", {},
                      folder);
    bool listed = false;
    // The reply is a copy: kept here, so the loop does not walk a destroyed one.
    const Json buttons = run.Reply("buttons")["buttons"];
    for (const Json& button : buttons) {
        listed = listed || button["name"] == "OfflinePremium";
    }
    EXPECT_FALSE(listed);
    EXPECT_EQ(run.Reply("press OfflinePremium")["ok"], false);
}

} // namespace
} // namespace bridgehold::scenarios
