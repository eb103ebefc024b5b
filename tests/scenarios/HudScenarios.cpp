// The wave HUD and the UI shell as a script sees them through `state.ui`.
#include "Bridgehold.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace bridgehold::scenarios {
namespace {

using Json = nlohmann::json;

// A tower id as stored in the save's tower list, and not a level number.
constexpr int kTurretLevel9 = 19;

// Three strong turrets on the front cells, the rest of the grid locked, at the given wave.
std::filesystem::path SaveAtWave(const std::string& name, int wave) {
    // Every cell starts at level 0 with no tower, and the loop then changes cells 0 to 2 only. The
    // arrays must keep one entry per cell.
    std::vector<int> levels(kCells, 0);
    std::vector<int> towers(kCells, -1);
    std::vector<float> healths(kCells, 0);
    for (int cell = 0; cell < 3; ++cell) {
        levels[cell] = 1;
        towers[cell] = kTurretLevel9;
        healths[cell] = 1;
    }
    const Json save = {{"Version", "1.0.0"},      {"Gold", 500},          {"Premium", 10},
                       {"WaveNumber", wave},      {"GridLevels", levels}, {"TowersOnGrid", towers},
                       {"TowersHealth", healths}, {"TutorialStep", 3},    {"isTutorialCompleted", true}};
    const auto folder = FreshDataDir(name);
    // The unnamed stream closes at the end of the statement, so the save is on disk before the
    // folder is handed to a game.
    std::ofstream(folder / "data.json") << save.dump();
    return folder;
}

// Keeps the order of the strip, so comparing the result checks the sequence as well as the
// numbers.
std::vector<int> FrameWaves(const Json& strip) {
    std::vector<int> waves;
    for (const Json& frame : strip["frames"]) {
        waves.push_back(frame["wave"]);
    }
    return waves;
}

// The first frame not yet lit: the wave the strip shows as next.
Json NextFrame(const Json& strip) {
    // Relies on the lit frames coming first. With frames 0 to 5 and the first four lit, the answer
    // is 4. When all are lit the result is null, which equals no wave number.
    for (const Json& frame : strip["frames"]) {
        if (!frame["active"].get<bool>()) {
            return frame["wave"];
        }
    }
    return Json();
}

TEST(HudScenario, AWonWaveShowsThePrizeAndTheHudNamesTheNextWaveWithTheBossMarkerNext) {
    const auto folder = SaveAtWave("WaveBeforeBoss", 4);
    // The four states fall before the wave, 8 seconds into it, 58 seconds after its start with the
    // prize panel up, and one second after the prize is collected. `buttons` must come before the
    // panel is closed, or it would list the bars' controls as well.
    const RunResult run = RunBridgehold(
        "until-loaded\nframes 5\nstate\npress NextWaveButton\nseconds 8\nstate\nseconds 50\nstate\nbuttons\n"
        "press WavePrizeClose\nseconds 1\nstate\n",
        {"--strict"}, folder);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.replies.size(), run.commands.size());

    const Json before = run.Reply("state")["state"]["ui"];
    EXPECT_EQ(before["open"], Json::array({"TopPanel", "BottomPanel"}));
    // A default Json is null, so this expects no toast at all, which is different from an empty
    // text.
    EXPECT_EQ(before["toast"], Json());
    EXPECT_EQ(before["warningScreen"], false);
    EXPECT_EQ(before["progressBar"]["text"], "Next wave: <size=130%><b>4</b></size>");
    EXPECT_EQ(before["progressBar"]["fill"], 0.0);
    EXPECT_EQ(FrameWaves(before["bossStrip"]), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(NextFrame(before["bossStrip"]), 4);

    const Json during = run.Reply("state", 1)["state"];
    ASSERT_EQ(during["wave"]["running"], true);
    const double fill = during["ui"]["progressBar"]["fill"];
    // Only the range is checked, since the exact progress after 8 seconds depends on how the fight
    // goes. Zero is excluded because the bar has to have moved.
    EXPECT_GT(fill, 0.0);
    EXPECT_LE(fill, 1.0);

    const Json won = run.Reply("state", 2)["state"];
    ASSERT_EQ(won["wave"]["number"], 5) << "wave 4 is won";
    EXPECT_EQ(won["ui"]["open"], Json::array({"BlurBackground", "WavePrize"}))
        << "the bars make room for the prize panel over the blurred game";
    EXPECT_EQ(won["ui"]["progressBar"]["text"], "Next wave: <size=130%><b>5</b></size>");
    EXPECT_EQ(won["ui"]["progressBar"]["fill"], 0.0);
    // The strip still covers waves 0 to 5; winning wave 4 lights one more frame, which moves the
    // next one to 5, the boss's own.
    EXPECT_EQ(NextFrame(won["ui"]["bossStrip"]), 5);
    EXPECT_EQ(won["ui"]["bossStrip"]["boss"], 5) << "the next wave is the boss's";
    const Json buttons = run.Reply("buttons")["buttons"];
    // A fatal check, because the lines below index the first button.
    ASSERT_EQ(buttons.size(), 1u) << buttons.dump() << ": the prize panel's button is the only control left";
    EXPECT_EQ(buttons[0]["name"], "WavePrizeClose");
    EXPECT_EQ(buttons[0]["label"], "COLLECT");

    const Json collected = run.Reply("state", 3)["state"]["ui"];
    EXPECT_EQ(collected["open"], Json::array({"TopPanel", "BottomPanel"}));
}

TEST(HudScenario, TheStripMovesOnPastABossAndCountsConsecutively) {
    const RunResult run = RunBridgehold("until-loaded\nframes 5\nstate\n", {"--strict"}, SaveAtWave("PastBoss", 12));
    ASSERT_EQ(run.replies.size(), run.commands.size());
    const Json strip = run.Reply("state")["state"]["ui"]["bossStrip"];
    // Six frames again, as at the start, where they ran from 0 to the boss at 5. At wave 12 they
    // run from 10 to the boss at 15, with 10 and 11 lit, so 12 is the next.
    EXPECT_EQ(FrameWaves(strip), (std::vector<int>{10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(NextFrame(strip), 12);
    EXPECT_EQ(strip["boss"], 15);
}

} // namespace
} // namespace bridgehold::scenarios
