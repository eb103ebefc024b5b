// The drone through the protocol: it crosses, a tap at its screen point pays, and the reward
// kinds come round in turn.
#include "Bridgehold.h"

#include <gtest/gtest.h>

#include <string>

namespace bridgehold::scenarios {
namespace {

using Json = nlohmann::json;

// Runs until a drone is on screen, for at most two minutes of game time.
Json WaitForDrone(RunningBridgehold& game) {
    // The state is read before time advances, so a drone already in view is returned at once. One
    // that exists but has no screen point yet keeps the loop going, because callers need a point
    // to tap.
    for (int second = 0; second < 120; ++second) {
        const Json state = game.Command("state")["state"];
        if (state["drone"].is_object() && state["drone"]["screen"].is_array()) {
            return state;
        }
        game.Command("seconds 1");
    }
    // ADD_FAILURE records the failure without returning. The fatal FAIL cannot be used here, as it
    // only compiles in functions that return void.
    ADD_FAILURE() << "no drone came";
    return {};
}

bool Playing(const Json& state, const std::string& clip) {
    for (const Json& source : state["audio"]["sources"]) {
        // The clip name alone is not enough, because a source may still name a clip it is no
        // longer playing.
        if (source["clip"] == clip && source["playing"] == true) {
            return true;
        }
    }
    return false;
}

std::string Point(const Json& screen) {
    return std::to_string(screen[0].get<float>()) + " " + std::to_string(screen[1].get<float>());
}

TEST(DroneScenario, TappedDronesPayGoldThenOfferGoldForAVideoThenAVideoOfferThatStaysWhenRefused) {
    RunningBridgehold game({"--strict", "--ads", "rewarded"}, SavedGame("Drones", kTurretLevel5, 3, 1.0f, 5));
    game.Command("until-loaded");

    const Json first = WaitForDrone(game);
    ASSERT_EQ(first["drone"]["reward"], "Gold");
    const double perSecond = first["goldPerSecond"];
    ASSERT_GT(perSecond, 0);
    // The tap uses the point from the state just returned, with no time command in between, since
    // the drone moves and an older point would miss it.
    ASSERT_EQ(game.Command("tap " + Point(first["drone"]["screen"]))["ok"], true);
    const Json paid = game.Command("state")["state"];
    // Two minutes are 120 seconds, so an income of 5 per second pays 600. The tolerance grows with
    // the income to absorb rounding in large sums.
    EXPECT_NEAR(paid["gold"].get<double>() - first["gold"].get<double>(), 2 * 60 * perSecond, 1e-6 * perSecond)
        << "two minutes of gold per second";
    EXPECT_TRUE(paid["drone"].is_null());
    EXPECT_EQ(paid["droneEvent"]["next"], "GoldAd");
    // The same point is tapped again with the drone gone. The command itself still succeeds, so
    // only the unchanged gold shows that nothing was paid.
    ASSERT_EQ(game.Command("tap " + Point(first["drone"]["screen"]))["ok"], true);
    EXPECT_EQ(game.Command("state")["state"]["gold"], paid["gold"]) << "a drone blown up pays once";

    const Json second = WaitForDrone(game);
    game.Command("tap " + Point(second["drone"]["screen"]));
    game.Command("seconds 1");
    const Json offered = game.Command("state")["state"];
    ASSERT_EQ(offered["droneEvent"]["offer"]["screen"], "gold");
    EXPECT_TRUE(Playing(offered, "QTEWindow")) << "the reward screen sounds as it opens";
    EXPECT_EQ(offered["timeStopped"], true);
    // The amount is taken from the offer before it is collected, and the gain is measured from
    // that same state. The game time is stopped while the offer is open.
    const double regular = offered["droneEvent"]["offer"]["gold"];
    ASSERT_EQ(game.Command("press QteCollect")["ok"], true);
    const Json collected = game.Command("state")["state"];
    EXPECT_DOUBLE_EQ(collected["gold"].get<double>() - offered["gold"].get<double>(), regular);
    EXPECT_EQ(collected["timeStopped"], false);
    EXPECT_EQ(collected["droneEvent"]["next"], "Premium");

    const Json third = WaitForDrone(game);
    game.Command("tap " + Point(third["drone"]["screen"]));
    game.Command("seconds 1");
    ASSERT_EQ(game.Command("state")["state"]["droneEvent"]["offer"]["screen"], "premium");
    ASSERT_EQ(game.Command("press QteClose")["ok"], true);
    // Taking a reward moved the turn on in both earlier rounds; closing this one leaves it where
    // it was.
    EXPECT_EQ(game.Command("state")["state"]["droneEvent"]["next"], "Premium") << "refused, the offer comes again";
}

} // namespace
} // namespace bridgehold::scenarios
