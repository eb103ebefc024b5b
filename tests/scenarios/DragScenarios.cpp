/*
 * These tests drag a tower across the grid with a simulated finger and check where every tower
 * ends up and what happens to the gold. One helper plays the whole gesture on a prepared save and
 * returns three snapshots: before the touch, with the tower in hand, and after the drop has
 * settled. The tests then only compare snapshots, since the game has been told to quit by the time
 * they look. The grid is compared as a list of tower ids, with -1 for an empty cell, so a
 * misplaced or duplicated tower anywhere fails the check.
 */
#include "Bridgehold.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace bridgehold::scenarios {
namespace {

using Json = nlohmann::json;

// The shipped "Levels" table's "ShredderCash" of level 0: minutes of income.
constexpr double kShredderMinutesLevel0 = 0.5;

std::string At(const Json& point) {
    std::ostringstream text;
    text << point[0].get<float>() << ' ' << point[1].get<float>();
    return text.str();
}

// The id on every cell, -1 for an empty one.
std::vector<int> IdsOnCells(const Json& state) {
    std::vector<int> ids;
    for (const Json& cell : state["cells"]) {
        ids.push_back(cell["tower"].is_null() ? -1 : cell["tower"]["id"].get<int>());
    }
    return ids;
}

// Pads the front cells with -1 up to 20 entries, so that an expected list can be compared with the
// full grid. The parameter is taken by value because it is resized in place.
std::vector<int> Grid(std::vector<int> front) {
    front.resize(20, -1);
    return front;
}

// A game loaded from a hand-written save whose front cells hold `towers`; a finger takes the
// tower on cell 0 to `target` (a cell's index, or -1 for the shredder) as a player would, and the
// state is read once the drop has settled.
struct Dragged {
    Json before;
    Json carrying;
    Json after;
};

Dragged DragFromFirstCell(const std::string& name, const std::vector<int>& towers, int target) {
    RunningBridgehold game({"--strict"}, SavedGrid(name, towers));
    game.Command("until-loaded");
    // The towers take their cells' stats, and the income follows.
    game.Command("seconds 0.5");
    Dragged dragged;
    dragged.before = game.Command("state")["state"];
    // This reference points into `dragged.before`, which must stay unchanged until the finger is
    // lifted. Cell 0 is a valid index, so only a negative target means the shredder.
    const Json& to = target < 0 ? dragged.before["shredder"] : dragged.before["cells"][target]["screen"];
    game.Command("down " + At(dragged.before["cells"][0]["screen"]));
    // Frames run between touching, moving and lifting, so the game steps with the finger in each
    // position. The carrying snapshot has to be taken before the lift, the only time the tower is
    // off the grid by intent.
    game.Command("frames 2");
    game.Command("move " + At(to));
    game.Command("frames 1");
    dragged.carrying = game.Command("state")["state"];
    game.Command("up " + At(to));
    game.Command("seconds 2");
    dragged.after = game.Command("state")["state"];
    game.Command("quit");
    return dragged;
}

TEST(DragScenario, AReleasedTowerMovesMergesOrSwaps) {
    struct Case {
        const char* name;
        std::vector<int> towers;
        int target;
        std::vector<int> ids;
    };
    // An empty target takes the tower. An equal tower merges with it into the next id, so two
    // kTurretLevel0 leave one kTurretLevel0 + 1 on cell 1 and nothing on cell 0. A different tower
    // trades places, which puts the mortar on cell 0.
    const Case cases[] = {
        {"DragToAnEmptyCell", {kTurretLevel0}, 3, Grid({-1, -1, -1, kTurretLevel0})},
        {"DragOntoAnEqualTurret", {kTurretLevel0, kTurretLevel0}, 1, Grid({-1, kTurretLevel0 + 1})},
        {"DragOntoAnotherTower", {kTurretLevel0, kMortarLevel0}, 1, Grid({kMortarLevel0, kTurretLevel0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Dragged dragged = DragFromFirstCell(c.name, c.towers, c.target);
        EXPECT_EQ(dragged.carrying["carried"]["id"], c.towers[0]);
        EXPECT_TRUE(dragged.carrying["cells"][0]["tower"].is_null()) << "a carried tower has left its cell";
        EXPECT_TRUE(dragged.after["carried"].is_null());
        EXPECT_EQ(IdsOnCells(dragged.after), c.ids);
        EXPECT_TRUE(dragged.after["towersOffGrid"].empty()) << "every tower ends on a cell";
    }
}

TEST(DragScenario, AMergeLeavesOneTowerAndFreesTheOtherKey) {
    const Dragged dragged = DragFromFirstCell("MergeKeys", {kTurretLevel0, kTurretLevel0}, 1);
    const int otherKey = dragged.before["cells"][1]["tower"]["key"];
    const Json& merged = dragged.after["cells"][1]["tower"];
    EXPECT_EQ(merged["level"], 1);
    // The merged tower carries neither of the two old keys, so a key remembered from before a
    // merge does not lead to its result.
    EXPECT_NE(merged["key"], otherKey);
    EXPECT_NE(merged["key"], dragged.before["cells"][0]["tower"]["key"]);
}

TEST(DragScenario, TheShredderSellsATowerForMinutesOfIncomeButNeverTheLastThatFights) {
    struct Case {
        const char* name;
        int companion;
        bool sold;
    };
    // The companion decides the outcome. A mortar still fights once the turret is gone, so the
    // sale goes through; a wall does not, so the turret is refused and returns.
    for (const Case& c : {Case{"ShredATurret", kMortarLevel0, true}, Case{"ShredTheLastTurret", kWallLevel0, false}}) {
        SCOPED_TRACE(c.name);
        const Dragged dragged = DragFromFirstCell(c.name, {kTurretLevel0, c.companion}, -1);
        const double gold = dragged.before["gold"];
        const double goldPerSecond = dragged.before["goldPerSecond"];
        // With no income a sale would pay nothing, and the gold check below could not tell a sale
        // from a drop that was ignored.
        ASSERT_GT(goldPerSecond, 0);
        const std::vector<int> ids = IdsOnCells(dragged.after);
        const long turrets = std::count(ids.begin(), ids.end(), kTurretLevel0);
        if (c.sold) {
            EXPECT_EQ(turrets, 0);
            // Half a minute of income: 0.5 * 60 = 30 seconds, so 2 gold per second would pay 60.
            // The tight tolerance leaves no room for other earnings between the two snapshots.
            EXPECT_NEAR(dragged.after["gold"].get<double>() - gold, kShredderMinutesLevel0 * 60 * goldPerSecond, 1e-6);
            EXPECT_FALSE(dragged.after["ui"]["warningScreen"].get<bool>());
        } else {
            EXPECT_EQ(turrets, 1) << "back on the grid";
            EXPECT_EQ(dragged.after["gold"], gold);
            EXPECT_TRUE(dragged.after["ui"]["warningScreen"].get<bool>());
        }
        EXPECT_TRUE(dragged.after["towersOffGrid"].empty());
    }
}

} // namespace
} // namespace bridgehold::scenarios
