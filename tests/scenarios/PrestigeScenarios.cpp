// The long loop through the protocol: a reset at the threshold, the tree and a restart.
#include "Bridgehold.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace bridgehold::scenarios {
namespace {

using Json = nlohmann::json;

// Serves as the shop button's number, the row key in the Turrets table and the index into the
// state's shop items.
constexpr int kTurretLevel0Item = 10;

// The tower that a turret bought in the shop becomes on the grid.
Json BuyTurret(RunningBridgehold& game) {
    // The order matters: the item is pressed on the turrets page, and the tower is looked for on
    // the grid only after the shop has closed.
    game.Command("press ShopButton");
    game.Command("seconds 1");
    game.Command("press ShopTab/TURRETS");
    game.Command("seconds 1");
    EXPECT_EQ(game.Command("press ShopItem/" + std::to_string(kTurretLevel0Item))["ok"], true);
    game.Command("press ShopCloseButton");
    game.Command("seconds 2");
    const Json state = game.Command("state")["state"];
    for (const Json& cell : state["cells"]) {
        // Returns the first tower found, which is the bought one only if the grid was empty
        // before. The call made before the reset, with other turrets standing, ignores the result.
        if (cell["tower"].is_object()) {
            return cell["tower"];
        }
    }
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and a null value returned.
    ADD_FAILURE() << "the bought turret stands on no cell";
    return {};
}

TEST(PrestigeScenario, AResetAtTheThresholdStartsTheRunOverPaysItsRewardAndTheTreeOutlivesItAndARestart) {
    // Three turrets on the first cells and a fourth cell open for one more, and its price in gold.
    const auto threshold = static_cast<int>(ShippedNumber("PrestigeProgres", "0", "baseThreshold"));
    const auto folder = SavedGame("PrestigeRun", kTurretLevel5, 3, 1.0f, threshold);
    Json save = Json::parse(std::ifstream(folder / "data.json"));
    save["GridLevels"][3] = 1;
    // Exactly the price of one turret, enough for the single purchase made before the reset.
    save["Gold"] = ShippedNumber("Turrets", std::to_string(kTurretLevel0Item), "Cost");
    std::ofstream(folder / "data.json") << save.dump();
    Json boughtTurret;
    {
        RunningBridgehold game({"--strict"}, folder);
        game.Command("until-loaded");
        const Json before = game.Command("state")["state"];
        ASSERT_EQ(before["prestige"]["available"], true);
        ASSERT_EQ(before["prestige"]["level"], 0);
        const unsigned reward = before["prestige"]["reward"];
        ASSERT_GT(reward, 0u);
        const double firstPrice = before["shop"]["items"][kTurretLevel0Item]["price"];
        BuyTurret(game);
        // The price has to rise here, or finding the first price again after the reset would prove
        // nothing.
        ASSERT_GT(game.Command("state")["state"]["shop"]["items"][kTurretLevel0Item]["price"].get<double>(), firstPrice);

        game.Command("press PrestigePanelButton");
        game.Command("seconds 1");
        ASSERT_EQ(game.Command("press PrestigeButton")["ok"], true);
        ASSERT_EQ(game.Command("press PrestigeConfirm")["ok"], true);
        game.Command("seconds 1");
        const Json reset = game.Command("state")["state"];
        // Exact equality holds a second after the reset because no income arrives while the player
        // is coming back.
        EXPECT_EQ(reset["gold"], ShippedNumber("Settings", "InitialResources", "Value")) << "the starting gold";
        EXPECT_EQ(reset["premium"], before["premium"].get<unsigned>() + reward);
        EXPECT_EQ(reset["wave"]["number"], 1);
        EXPECT_EQ(reset["prestige"]["level"], 1);
        EXPECT_EQ(reset["prestige"]["available"], false);
        EXPECT_EQ(reset["shop"]["items"][kTurretLevel0Item]["price"], firstPrice) << "prices start over";
        EXPECT_EQ(reset["prestige"]["comingBack"], true) << "aiming and the trickle wait a moment";
        for (const Json& cell : reset["cells"]) {
            EXPECT_TRUE(cell["tower"].is_null()) << cell.dump();
        }
        // The array comparison is ordered and complete, so the prestige panel and its confirmation
        // must both have closed without a press.
        EXPECT_TRUE(reset["ui"]["open"] == Json::array({"TopPanel", "BottomPanel"})) << reset["ui"]["open"].dump();
        game.Command("seconds 3");
        const Json settled = game.Command("state")["state"];
        EXPECT_EQ(settled["prestige"]["comingBack"], false);
        EXPECT_TRUE(settled["towersOffGrid"].empty()) << "the dissolved towers are gone";

        game.Command("press PrestigePanelButton");
        game.Command("seconds 1");
        // Paid from the reset's reward, and bought before the turret so that the turret's damage
        // includes the bonus.
        ASSERT_EQ(game.Command("press PrestigeNode/0")["ok"], true) << "damage of all towers +10%";
        game.Command("press PrestigeCloseButton");
        game.Command("seconds 1");
        // The reset emptied the grid, so the tower returned is surely the new one, kept for
        // comparison after the restart.
        boughtTurret = BuyTurret(game);
        // Ends this game before another is started on the same folder.
        game.Command("quit");
    }

    RunningBridgehold again({"--strict"}, folder);
    again.Command("until-loaded");
    // A restored tower takes its cell's stats once it has started.
    again.Command("seconds 1");
    const Json restarted = again.Command("state")["state"];
    EXPECT_EQ(restarted["prestige"]["level"], 1);
    EXPECT_EQ(restarted["wave"]["number"], 1);
    EXPECT_EQ(restarted["prestige"]["nodes"][0]["bought"], 1);
    Json restartedTurret;
    // Only the turret bought after the reset should stand here; with several, the last would be
    // taken.
    for (const Json& cell : restarted["cells"]) {
        if (cell["tower"].is_object()) {
            restartedTurret = cell["tower"];
        }
    }
    ASSERT_TRUE(restartedTurret.is_object());
    EXPECT_EQ(restartedTurret["damage"], boughtTurret["damage"]);

    // The same purchase in a game that never bought the node.
    RunningBridgehold control({"--strict"}, FreshDataDir("PrestigeControl"));
    control.Command("until-loaded");
    const Json plainTurret = BuyTurret(control);
    const int plain = plainTurret["damage"];
    // Damage is a whole number, so rounding may shift it by up to 1: a plain 5 becomes 5.5 and may
    // show as 5 or 6. The strict comparison below rules out the unchanged 5.
    EXPECT_NEAR(boughtTurret["damage"].get<int>(), plain * 1.1, 1.0) << "plain damage " << plain;
    EXPECT_GT(boughtTurret["damage"].get<int>(), plain);
}

} // namespace
} // namespace bridgehold::scenarios
