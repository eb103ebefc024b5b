// Building the defence as a player does, through the protocol only: the grid-upgrade mode's cell
// labels and the repair mode.
#include "Bridgehold.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

namespace bridgehold::scenarios {
namespace {

using Json = nlohmann::json;

// A wall and a turret on the two free front cells at wave 0: enough to win the wave, not enough
// to keep the enemies off the towers.
std::filesystem::path WallAndTurret(const std::string& name) {
    // All three arrays have one entry per cell, and a tower of -1 means an empty cell. The levels
    // are not on the scale the state reports: this save writes only 0 and 1, yet the test below
    // finds cells at level -1.
    std::vector<int> levels(kCells, 0);
    std::vector<int> towers(kCells, -1);
    std::vector<float> healths(kCells, 0);
    const std::pair<int, int> standing[] = {{1, kWallLevel0}, {2, kTurretLevel0}};
    for (const auto& [cell, tower] : standing) {
        levels[cell] = 1;
        towers[cell] = tower;
        healths[cell] = 1;
    }
    const Json save = {{"Version", "1.0.0"},      {"Gold", 500},          {"Premium", 10},
                       {"WaveNumber", 0},         {"GridLevels", levels}, {"TowersOnGrid", towers},
                       {"TowersHealth", healths}, {"TutorialStep", 3},    {"isTutorialCompleted", true}};
    const auto folder = FreshDataDir(name);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before a game is started on the folder.
    std::ofstream(folder / "data.json") << save.dump();
    return folder;
}

TEST(DefenceScenario, AWonWaveOpensACellInGridModeAndPaysForTheRepairOfATowerTheEnemiesHit) {
    Player player(WallAndTurret("WallAndTurret"));
    player.Do("until-loaded");
    ASSERT_TRUE(player.Button("GridUpgradeModeButton"));
    ASSERT_TRUE(player.Button("RepairModeButton"));

    player.Do("press NextWaveButton");
    Json state;
    // Polls every two seconds for at most 80 seconds of game time and stops at the first state in
    // which the wave number has moved on and no wave runs. When the limit is hit, the last state
    // falls through to the assertion below.
    for (int i = 0; i < 40; ++i) {
        player.Do("seconds 2");
        state = player.State();
        if (state["wave"]["number"] == 1 && !state["wave"]["running"].get<bool>()) {
            break;
        }
    }
    ASSERT_EQ(state["wave"]["number"], 1) << "wave 0 is won";
    player.Do("press WavePrizeClose");
    player.Do("seconds 1");
    // The first prize is followed by the rating offer, declined here.
    player.Do("press RateUsNo");
    player.Do("seconds 1");
    player.Do("press RateUsNo");
    player.Do("seconds 1");

    // Grid mode: every cell shows a label; the cheapest locked cell is bought by tapping its label.
    player.Do("press GridUpgradeModeButton");
    player.Do("seconds 1");
    state = player.State();
    EXPECT_EQ(state["mode"], "grid");
    EXPECT_EQ(state["camera"]["viewpoint"], "grid");
    EXPECT_EQ(state["ui"]["open"], Json::array({"GridUpgradeMode"})) << "the bars make room";
    const double gold = state["gold"];
    std::optional<Json> cheapest;
    std::optional<Json> dearest;
    // Both searches look at locked cells only, and the strict comparisons keep the first of
    // equally priced cells. They fill under the same condition, so either both are set or neither
    // is.
    for (const Json& cell : state["cells"]) {
        if (cell["level"] == -1 && (!cheapest || cell["price"] < (*cheapest)["price"])) {
            cheapest = cell;
        }
        if (cell["level"] == -1 && (!dearest || cell["price"] > (*dearest)["price"])) {
            dearest = cell;
        }
    }
    ASSERT_TRUE(cheapest && dearest);
    ASSERT_LE((*cheapest)["price"].get<double>(), gold) << "a won wave pays for the first cell";
    // With the assertion above, this brackets the gold between two prices, so one grid can show
    // both a refusal and a purchase. With 100 gold, prices of 60 and 300 would do. It also proves
    // that the two cells are different.
    ASSERT_GT((*dearest)["price"].get<double>(), gold);

    const std::optional<Json> tooDear = player.Button("GridLabel/" + (*dearest)["index"].dump());
    ASSERT_TRUE(tooDear);
    // The refusal is tried before the purchase so that both can be compared with the same `gold`;
    // buying first would already have lowered it.
    player.Tap((*tooDear)["centre"]);
    state = player.State();
    EXPECT_EQ(state["gold"], gold) << "a cell the gold does not reach stays locked for free";
    EXPECT_EQ(state["cells"][(*dearest)["index"].get<int>()]["level"], -1);

    const int opened = (*cheapest)["index"];
    const std::optional<Json> label = player.Button("GridLabel/" + std::to_string(opened));
    ASSERT_TRUE(label);
    player.Tap((*label)["centre"]);
    state = player.State();
    // Opening takes the cell from -1 to 0, and the next check wants exactly its price gone from
    // the gold.
    EXPECT_EQ(state["cells"][opened]["level"], 0);
    EXPECT_DOUBLE_EQ(state["gold"].get<double>(), gold - (*cheapest)["price"].get<double>());

    player.Do("press GridUpgradeModeButton");
    player.Do("seconds 1");
    state = player.State();
    EXPECT_EQ(state["mode"], "normal");
    EXPECT_EQ(state["camera"]["viewpoint"], "main");
    EXPECT_FALSE(player.Button("GridLabel/" + std::to_string(opened))) << "the labels leave with the mode";

    // Repair mode: a tap on a damaged tower pays its full repair and restores its health.
    std::optional<Json> damaged;
    // There is no early exit, so the last damaged cell is the one kept. Any damaged tower serves
    // the test.
    for (const Json& cell : state["cells"]) {
        const Json& tower = cell["tower"];
        if (!tower.is_null() && tower["hp"] < tower["maxHp"]) {
            damaged = cell;
        }
    }
    ASSERT_TRUE(damaged) << "the enemies reached the towers in wave 0";
    player.Do("press RepairModeButton");
    player.Do("seconds 1");
    state = player.State();
    EXPECT_EQ(state["mode"], "repair");
    EXPECT_EQ(state["camera"]["viewpoint"], "repair");
    const int index = (*damaged)["index"];
    // The cell is read again because the camera has moved to the repair viewpoint and a second has
    // passed. The earlier copy lends only its index; health, price and screen point must come from
    // this state.
    const Json before = state["cells"][index];
    const double price = before["tower"]["repairPrice"];
    EXPECT_GT(price, 0);
    const double goldBefore = state["gold"];
    player.Tap(before["screen"]);
    state = player.State();
    const Json& repaired = state["cells"][index]["tower"];
    EXPECT_EQ(repaired["hp"], repaired["maxHp"]);
    EXPECT_DOUBLE_EQ(state["gold"].get<double>(), goldBefore - price);
    EXPECT_EQ(repaired["repairPrice"], 0);

    // The second tap lands on the same point, now over a tower at full health. The expected total
    // still subtracts the price once, so a second charge would show.
    player.Tap(before["screen"]);
    EXPECT_DOUBLE_EQ(player.State()["gold"].get<double>(), goldBefore - price) << "a full tower is repaired for nothing";

    player.Do("press RepairModeButton");
    player.Do("seconds 1");
    EXPECT_EQ(player.State()["mode"], "normal");
}

} // namespace
} // namespace bridgehold::scenarios
