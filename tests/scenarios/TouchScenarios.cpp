/*
 * Checks where the grid's cells appear on screen and what a finger on them does. Positions come
 * from the "screen" points in the game's own replies, and they move with the camera, so a test
 * that changes the viewpoint reads them again before touching. Tests with one fixed script look
 * replies up by command text, while the touch tests send each command after seeing the previous
 * answer. Time has to be run between a touch and the check of its effect.
 */
#include "Bridgehold.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace bridgehold::scenarios {
namespace {

using Json = nlohmann::json;

// Buttons are given by centre and full size. The comparison is strict, so a point on the edge is
// outside: for a centre at 540 and a width of 200, 639 is inside and 640 is not.
bool Inside(const Json& point, const Json& button) {
    const float halfWidth = button["size"][0].get<float>() / 2;
    const float halfHeight = button["size"][1].get<float>() / 2;
    return std::abs(point[0].get<float>() - button["centre"][0].get<float>()) < halfWidth &&
           std::abs(point[1].get<float>() - button["centre"][1].get<float>()) < halfHeight;
}

TEST(TouchScenario, EveryCellIsOnScreenWhereNoButtonCoversIt) {
    const RunResult run = RunBridgehold("until-loaded\nframes 2\nstate\nbuttons\n", {"--strict"},
                                        SavedGrid("CellsOnScreen", {kTurretLevel0}));
    // A strict run that stops early leaves later commands without a reply, which this catches
    // before they are looked up.
    ASSERT_EQ(run.replies.size(), run.commands.size());
    const Json cells = run.Reply("state")["state"]["cells"];
    const Json buttons = run.Reply("buttons")["buttons"];
    ASSERT_EQ(cells.size(), 20u);
    ASSERT_FALSE(buttons.empty());
    for (const Json& cell : cells) {
        const Json& screen = cell["screen"];
        // Makes sure there are coordinates to read before the bounds are checked.
        ASSERT_TRUE(screen.is_array()) << cell.dump();
        EXPECT_GT(screen[0].get<float>(), 0);
        EXPECT_LT(screen[0].get<float>(), 1080);
        EXPECT_GT(screen[1].get<float>(), 0);
        EXPECT_LT(screen[1].get<float>(), 1920);
        for (const Json& button : buttons) {
            EXPECT_FALSE(Inside(screen, button)) << cell["index"] << " under " << button["name"];
        }
    }
}

TEST(TouchScenario, TheCameraGlidesToAViewpointAndTheCellsFollowOnScreen) {
    // The first "camera grid" comes before loading and has to fail, as does the last command, so
    // the run is not strict. After the accepted one the camera is still gliding at frame 1 and at
    // rest by frame 14.
    const RunResult run = RunBridgehold("camera grid\nuntil-loaded\nstate\ncamera grid\nframes 1\nstate\nframes 13\nstate\n"
                                        "camera sideways\n",
                                        {}, SavedGrid("CameraGlides", {kTurretLevel0}));
    ASSERT_EQ(run.replies.size(), run.commands.size());
    EXPECT_EQ(run.Reply("camera grid")["error"], "camera: there is no battlefield before the gameplay scene");
    const Json before = run.Reply("state")["state"];
    EXPECT_EQ(before["mode"], "normal");
    EXPECT_EQ(before["camera"], Json({{"viewpoint", "main"}, {"gliding", false}}));
    // The second argument picks among repeated commands, counting from zero, so this is the state
    // one frame into the glide. The viewpoint already names the destination.
    EXPECT_EQ(run.Reply("state", 1)["state"]["camera"], Json({{"viewpoint", "grid"}, {"gliding", true}}));
    const Json after = run.Reply("state", 2)["state"];
    EXPECT_EQ(after["camera"], Json({{"viewpoint", "grid"}, {"gliding", false}}));
    // From above the grid the front row is no longer squeezed against the back one.
    const auto rowGap = [](const Json& state) {
        // The distance down the screen between cell 0 and cell 4, which lie in different rows. A
        // gap of 100 from the main viewpoint has to grow beyond 150 from above.
        return state["cells"][0]["screen"][1].get<float>() - state["cells"][4]["screen"][1].get<float>();
    };
    EXPECT_GT(rowGap(after), 1.5f * rowGap(before));
    EXPECT_EQ(run.Reply("camera sideways")["error"], "camera: expected main, repair or grid, got 'sideways'");
}

TEST(TouchScenario, EachModeBringsItsViewpoint) {
    // Twenty frames outlast the camera's glide, so each state shows it at rest.
    const RunResult run = RunBridgehold("until-loaded\nmode repair\nframes 20\nstate\nmode grid\nframes 20\nstate\n"
                                        "mode normal\nframes 20\nstate\nmode main\n",
                                        {}, SavedGrid("Modes", {kTurretLevel0}));
    ASSERT_EQ(run.replies.size(), run.commands.size());
    // Mode and viewpoint, in the order the script enters them, so that entry i belongs to the i-th
    // state reply. The normal mode's viewpoint is called "main", which is why "mode main" is
    // refused at the end.
    const std::pair<const char*, const char*> expected[] = {{"repair", "repair"}, {"grid", "grid"}, {"normal", "main"}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Json state = run.Reply("state", i)["state"];
        EXPECT_EQ(state["mode"], expected[i].first);
        EXPECT_EQ(state["camera"], Json({{"viewpoint", expected[i].second}, {"gliding", false}}));
    }
    EXPECT_EQ(run.Reply("mode main")["error"], "mode: expected normal, repair or grid, got 'main'");
}

// A finger command at a point a state gave, such as a cell's "screen".
std::string At(const char* command, const Json& point, int finger = 0) {
    // Gives, for example, "down 540.000000 960.000000 0", with the finger's number last.
    return std::string(command) + " " + std::to_string(point[0].get<float>()) + " " +
           std::to_string(point[1].get<float>()) + " " + std::to_string(finger);
}

Json State(RunningBridgehold& game) { return game.Command("state")["state"]; }

// The wave's prize panel comes up over the grid: its COLLECT button covers the front row.
TEST(TouchScenario, AFingerDownOverAButtonNeverPicksUpATowerUnderIt) {
    RunningBridgehold game({"--strict"}, SavedGrid("OverAButton", {kTurretLevel5, kTurretLevel5, kTurretLevel5}));
    game.Command("until-loaded");
    game.Command("press NextWaveButton");
    game.Command("seconds 60");
    const Json button = game.Command("buttons")["buttons"].at(0);
    ASSERT_EQ(button["name"], "WavePrizeClose");
    const Json cell = State(game)["cells"][1]["screen"];
    // Without this overlap the touch below would prove nothing about buttons.
    ASSERT_TRUE(Inside(cell, button)) << "the turret on cell 1 lies under the button";

    game.Command(At("down", cell));
    game.Command("frames 2");
    const Json pressed = State(game);
    EXPECT_TRUE(pressed["carried"].is_null()) << "the finger belongs to the button";
    EXPECT_EQ(pressed["cells"][1]["tower"]["id"], kTurretLevel5);
    game.Command(At("up", cell));
    game.Command("seconds 1");
    const Json collected = State(game);
    EXPECT_TRUE(collected["carried"].is_null()) << "lifting it collects the prize and picks up nothing";
    EXPECT_EQ(std::count(collected["ui"]["open"].begin(), collected["ui"]["open"].end(), "WavePrize"), 0);
    // The first prize is followed by the rating offer, declined here.
    game.Command("press RateUsNo");
    game.Command("seconds 1");
    // The offer has two steps that share button names, so it takes two refusals to clear the grid.
    game.Command("press RateUsNo");
    game.Command("seconds 1");
    game.Command(At("down", cell));
    game.Command("frames 2");
    // The same point as before, now picking the turret up, which shows that the button was what
    // kept it down earlier.
    EXPECT_EQ(State(game)["carried"]["id"], kTurretLevel5) << "with the panel gone the finger takes the turret";
}

TEST(TouchScenario, InTheRepairAndGridModesNoTowerIsPickedUp) {
    for (const std::string mode : {"repair", "grid"}) {
        RunningBridgehold game({"--strict"}, SavedGrid("Mode" + mode, {kTurretLevel0}));
        game.Command("until-loaded");
        game.Command("mode " + mode);
        game.Command("frames 20");
        // Read after the camera has settled, since the mode's viewpoint moves the cell on screen.
        const Json cell = State(game)["cells"][0]["screen"];
        game.Command(At("down", cell));
        game.Command("frames 2");
        const Json pressed = State(game);
        EXPECT_EQ(pressed["mode"], mode);
        EXPECT_TRUE(pressed["carried"].is_null()) << mode;
        EXPECT_EQ(pressed["cells"][0]["tower"]["id"], kTurretLevel0) << mode;
        // The finger has to be lifted before it can go down again: a second "down" for it would be
        // refused, and a refusal ends a strict run.
        game.Command(At("up", cell));

        game.Command("mode normal");
        game.Command("frames 20");
        // The camera is back at the main viewpoint, so the cell's point is asked for again.
        game.Command(At("down", State(game)["cells"][0]["screen"]));
        game.Command("frames 2");
        EXPECT_EQ(State(game)["carried"]["id"], kTurretLevel0) << "back in the normal mode, " << mode;
    }
}

// Malformed finger commands are refused and change nothing; a second finger does what it would on
// a phone; the carried tower comes down on a cell.
TEST(TouchScenario, BadFingerCommandsNeverLeaveATowerInTheHand) {
    RunningBridgehold game({}, SavedGrid("BadFingers", {kTurretLevel0}));
    game.Command("until-loaded");
    // The loading screen takes half a second to go; until then it takes every touch.
    game.Command("seconds 1");
    const Json loaded = State(game);
    const Json tower = loaded["cells"][0]["screen"];
    const Json empty = loaded["cells"][5]["screen"];
    EXPECT_EQ(game.Command(At("down", tower))["ok"], true);
    // Finger 0 is already down, finger 1 is not down yet and so can neither move nor lift, and
    // 2000 is past the right edge of a screen 1080 wide.
    for (const std::string& refused : {At("down", tower), std::string("move 10 10 1"), std::string("up 10 10 1"),
                                       std::string("down 2000 10 1")}) {
        EXPECT_EQ(game.Command(refused)["ok"], false) << refused;
    }
    EXPECT_EQ(game.Command(At("down", tower, 1))["ok"], true);
    game.Command("frames 2");
    EXPECT_EQ(State(game)["carried"]["id"], kTurretLevel0) << "the second finger on it picks up nothing more";
    // No finger is named, so this is finger 0, the one carrying the turret, on its way to cell 5.
    game.Command(At("move", empty));
    game.Command("frames 2");
    game.Command(At("up", empty));
    game.Command("frames 60");
    const Json dropped = State(game);
    EXPECT_TRUE(dropped["carried"].is_null()) << "lifting the finger that carries it drops it, the other still down";
    EXPECT_EQ(dropped["cells"][5]["tower"]["id"], kTurretLevel0);
    // Finger 1 lifts over cell 0, where the turret began. That must not bring it back or pick it
    // up.
    game.Command(At("up", tower, 1));
    game.Command("frames 60");
    const Json landed = State(game);
    EXPECT_TRUE(landed["carried"].is_null());
    EXPECT_EQ(landed["cells"][5]["tower"]["id"], kTurretLevel0);
    EXPECT_TRUE(landed["cells"][0]["tower"].is_null());
    // The turret is in its new cell and not left hanging between two.
    EXPECT_TRUE(landed["towersOffGrid"].empty());
}

} // namespace
} // namespace bridgehold::scenarios
