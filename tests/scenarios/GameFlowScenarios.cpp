/*
 * These tests run whole command scripts against the game and check loading, winning, losing and
 * saving through the replies. Most start from a prepared save folder, run the script to its end
 * and then look up replies by command text and occurrence, counted from 0. The position of a
 * command in the script therefore matters: adding another `state` or a press shifts the
 * occurrences that later checks use. The number of replies is compared with the number of commands
 * before replies are read, which shows that the game answered the whole script.
 */
#include "Bridgehold.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace bridgehold::scenarios {
namespace {

using Json = nlohmann::json;

// Returns copies in cell order and drops the empty cells, so the size is the number of towers
// standing, but a position in the result is not a cell index.
std::vector<Json> Towers(const Json& state) {
    std::vector<Json> towers;
    for (const Json& cell : state["cells"]) {
        if (!cell["tower"].is_null()) {
            towers.push_back(cell["tower"]);
        }
    }
    return towers;
}

TEST(GameFlowScenario, UntilLoadedRunsUntilTheGameIsLoadedAndFailsWhenTimeIsTooShort) {
    // The first command is meant to fail and the same game then carries on, so the second one
    // shows that running out of time does no lasting harm.
    const RunResult run = RunBridgehold("until-loaded 1\nuntil-loaded\nstate\nwave\nuntil-loaded soon\n");
    ASSERT_EQ(run.replies.size(), run.commands.size());
    EXPECT_EQ(run.Reply("until-loaded 1")["ok"], false) << "the logo alone takes four seconds";
    EXPECT_EQ(run.Reply("until-loaded 1")["error"], "until-loaded: the game was not loaded within 1 seconds");
    // Occurrence 1, because the lookup text also matches the longer "until-loaded 1", which is
    // occurrence 0.
    EXPECT_EQ(run.Reply("until-loaded", 1)["ok"], true);
    const Json state = run.Reply("state")["state"];
    EXPECT_EQ(state["gameLoaded"], true);
    EXPECT_EQ(state["timeStopped"], false);
    EXPECT_EQ(state["wave"], Json({{"number", 0}, {"running", false}, {"enemiesAlive", 0}}));
    EXPECT_EQ(state["enemies"], 0);
    const Json wave = run.Reply("wave");
    // No frame runs between `state` and `wave`, so both replies describe the same frame and their
    // contents can be compared exactly.
    EXPECT_EQ(wave["frame"], state["frame"]);
    EXPECT_EQ(wave["wave"], state["wave"]) << "the light reply has the wave as the state has it";
    EXPECT_EQ(wave["enemies"], state["enemies"]);
    EXPECT_EQ(run.Reply("until-loaded soon")["ok"], false);
}

TEST(GameFlowScenario, AFreshGameOpensItsFreeCellsOnceLoaded) {
    const RunResult run = RunBridgehold("until-loaded\nframes 1\nstate\n", {"--strict"});
    ASSERT_EQ(run.replies.size(), run.commands.size());
    const Json cells = run.Reply("state")["state"]["cells"];
    int open = 0;
    for (const Json& cell : cells) {
        open += cell["level"].get<int>() >= 0 ? 1 : 0;
    }
    // The cells of the shipped grid table that cost nothing to unlock.
    EXPECT_EQ(open, 2);
}

TEST(GameFlowScenario, ALoadedDefenceWinsTheWaveStartedByTheButton) {
    const auto folder = SavedGame("WinsTheWave", kTurretLevel5, 3, 1.0f, 0);
    // The three states are taken after loading, one frame into the wave and a minute later. The
    // four presses of the wave button meet it ready, hidden during the wave, covered by the prize
    // panel, and ready again once the prize is collected.
    const RunResult run =
        RunBridgehold("until-loaded\nframes 5\nstate\npress NextWaveButton\nframes 1\nstate\n"
                      "seconds 1\npress NextWaveButton\nseconds 60\nstate\npress NextWaveButton\npress WavePrizeClose\n"
                      "press NextWaveButton\n",
                      {}, folder);
    // Two of the presses are refused on purpose, and the run still ends with 0: a refused command
    // shows in its reply and not in the exit code here.
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.replies.size(), run.commands.size());

    const Json loaded = run.Reply("state")["state"];
    EXPECT_EQ(loaded["gold"], 500);
    EXPECT_EQ(Towers(loaded).size(), 3u);
    EXPECT_EQ(loaded["wave"]["number"], 0);

    EXPECT_EQ(run.Reply("press NextWaveButton")["ok"], true);
    EXPECT_EQ(run.Reply("state", 1)["state"]["wave"]["running"], true);
    EXPECT_EQ(run.Reply("press NextWaveButton", 1)["error"], "press: button 'NextWaveButton' is hidden")
        << "folded away during the wave";

    const Json won = run.Reply("state", 2)["state"];
    EXPECT_EQ(won["scenes"], Json::array({"Gameplay"})) << "the loading scene goes once the game is loaded";
    EXPECT_EQ(won["wave"]["number"], 1) << "wave 0 is won";
    EXPECT_EQ(won["wave"]["running"], false);
    // The prize is read from the shipped table, so the test follows a change of that table. The 10
    // added to it is the premium the save starts with.
    const auto prize = static_cast<unsigned>(ShippedNumber("Waves", "0", "winPrize"));
    EXPECT_EQ(won["premium"], 10 + prize) << "wave 0 pays its prize";
    // A lower bound of 500 + 300 = 800. The enemies that come between waves add an amount the test
    // does not fix.
    EXPECT_GE(won["gold"].get<double>(), 500 + 10 * 30)
        << "ten enemies of 30 health at one gold a point, and what the enemies between waves paid since";
    EXPECT_EQ(Towers(won).size(), 3u);
    EXPECT_EQ(run.Reply("press NextWaveButton", 2)["ok"], false)
        << "the prize panel is up and the bottom bar made room for it";
    EXPECT_EQ(run.Reply("press WavePrizeClose")["ok"], true);
    EXPECT_EQ(run.Reply("press NextWaveButton", 3)["ok"], true) << "the button is back once the prize is collected";
}

TEST(GameFlowScenario, ALostWaveBringsTheTowersBackFromTheSavePointAndKeepsTheGold) {
    const auto folder = SavedGame("LosesTheWave", kTurretLevel0, 1, 0.5f, 6);
    // The first press of the lose screen comes before any wave and must be refused; the second
    // closes the real one. The states are taken before the wave, after the loss, and one frame
    // after closing.
    const RunResult run =
        RunBridgehold("until-loaded\nframes 10\nstate\npress LoseScreen\npress NextWaveButton\n"
                      "seconds 40\nstate\npress LoseScreen\nframes 1\nstate\n",
                      {}, folder);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.replies.size(), run.commands.size());

    const Json before = run.Reply("state")["state"];
    ASSERT_EQ(Towers(before).size(), 1u);
    EXPECT_EQ(Towers(before)[0]["hp"], 60) << "half of a level-0 turret's 120";
    EXPECT_EQ(run.Reply("press LoseScreen")["ok"], false) << "no lose screen before a loss";

    const Json lost = run.Reply("state", 1)["state"];
    EXPECT_EQ(lost["wave"]["running"], false);
    EXPECT_EQ(lost["wave"]["number"], 6) << "the lost wave is played again";
    EXPECT_GT(lost["gold"].get<double>(), 500) << "the turret earned gold before it fell";
    const std::vector<Json> restored = Towers(lost);
    // The one turret fell during the wave, so finding it here means it was put back. Its health is
    // the saved half, 0.5 * 120 = 60, and not a full repair.
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(restored[0]["id"], kTurretLevel0);
    EXPECT_EQ(restored[0]["hp"], 60) << "the health of the save point";

    EXPECT_EQ(run.Reply("press LoseScreen", 1)["ok"], true) << "the lose screen is up and takes the tap";
    EXPECT_EQ(run.Reply("state", 2)["state"]["gold"], lost["gold"]) << "the gold earned in the lost wave stays";
}

// Enemies of the trickle that live on into a wave count towards it. Two waves, the trickle between
// them, and every frame of the second wave on several seeds: the wave's count is the number of
// living enemies, so the wave is won only with the bridge empty.
TEST(GameFlowScenario, TheWaveCountsTheLivingEnemiesInEveryFrame) {
    // Each frame costs two commands, `frames 1` and `wave`, so a seed sends 7200 of them after the
    // five that set up the second wave. The light `wave` reply keeps that affordable compared with
    // a full state.
    constexpr int kFramesOfTheSecondWave = 3600;
    for (const int seed : SeedsToPlay({1, 2, 3, 4})) {
        // The seed is part of the folder name, so one seed's run does not load the save another
        // one left.
        const auto folder = SavedGame("CountsTheLiving" + std::to_string(seed), kTurretLevel5, 2, 1.0f, 0);
        std::string script =
            "until-loaded\npress NextWaveButton\nseconds 60\npress WavePrizeClose\npress NextWaveButton\n";
        for (int frame = 0; frame < kFramesOfTheSecondWave; ++frame) {
            script += "frames 1\nwave\n";
        }
        const RunResult run = RunBridgehold(script, {"--seed", std::to_string(seed)}, folder);
        ASSERT_EQ(run.exitCode, 0) << "seed " << seed;
        ASSERT_EQ(run.replies.size(), run.commands.size()) << "seed " << seed;
        // Occurrence 1 is the press that starts the second wave. Had it been refused, the frames
        // below would be measuring the time between waves.
        ASSERT_EQ(run.Reply("press NextWaveButton", 1)["ok"], true)
            << "the first wave was won and its prize collected, seed " << seed;

        std::vector<std::string> miscounted;
        const Json* won = nullptr;
        for (std::size_t reply = 0; reply < run.replies.size() && won == nullptr; ++reply) {
            if (run.commands[reply] != "wave") {
                continue;
            }
            const Json& count = run.replies[reply];
            // The comparison comes before the check for the win, so the winning frame itself is
            // counted too. The loop ends there, because later frames belong to the trickle after
            // the wave.
            if (count["wave"]["enemiesAlive"] != count["enemies"]) {
                miscounted.push_back(count["frame"].dump() + ": " + count["wave"]["enemiesAlive"].dump() +
                                     " counted, " + count["enemies"].dump() + " living");
            }
            won = count["wave"]["number"] == 2 ? &count : nullptr;
        }
        // The message is only built when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(miscounted.empty()) << "seed " << seed << ": " << miscounted.size()
                                        << " frames miscounted, the first at frame " << miscounted.front();
        // Stays null when the wave number never reached 2 within the frames played. The assertion
        // has to stop the test before the pointer is used below.
        ASSERT_NE(won, nullptr) << "the second wave is won, seed " << seed;
        EXPECT_EQ((*won)["enemies"], 0) << "seed " << seed;
    }
}

// The save at a wave's start holds the kinds the wave unlocked, so a game restarted from it keeps
// the trickle of those kinds coming between waves.
TEST(GameFlowScenario, TheWaveStartSaveHoldsTheKindsTheWaveUnlocked) {
    const auto folder = SavedGame("WaveStartSave", kTurretLevel5, 2, 1.0f, 0);
    const RunResult first = RunBridgehold("until-loaded\npress NextWaveButton\nframes 1\n", {"--strict"}, folder);
    ASSERT_EQ(first.exitCode, 0);
    // The game process has finished by now, so the file is complete. Parsing runs with exceptions
    // off, and broken text gives a discarded value instead of a throw.
    const Json save = Json::parse(std::ifstream(folder / "data.json"), nullptr, false);
    EXPECT_EQ(save["WaveIsOngoing"], true);
    EXPECT_EQ(save["UnlockedEnemies"], Json::array({0})) << "wave 0 brings level-0 enemies";

    // The second run uses the same folder and so loads what the first one saved mid-wave. No
    // button is pressed, so enemies found here can only have come between waves.
    const RunResult restarted = RunBridgehold("until-loaded\nseconds 10\nstate\n", {"--strict"}, folder);
    ASSERT_EQ(restarted.replies.size(), restarted.commands.size());
    const Json state = restarted.Reply("state")["state"];
    EXPECT_EQ(state["wave"]["running"], false);
    EXPECT_GT(state["enemies"].get<int>(), 0) << "the trickle comes between waves";
}

TEST(GameFlowScenario, WithoutADefenceNoWaveStartsAndTheButtonStays) {
    // The count of 0 towers is what leaves the grid without a defence.
    const auto folder = SavedGame("NoDefence", kTurretLevel0, 0, 1.0f, 0);
    const RunResult run = RunBridgehold(
        "until-loaded\npress NextWaveButton\nframes 30\nstate\npress NextWaveButton\n", {"--strict"}, folder);
    ASSERT_EQ(run.replies.size(), run.commands.size());
    EXPECT_EQ(run.Reply("state")["state"]["wave"]["running"], false);
    // Occurrence 1 is the press after 30 frames; its success shows that the refused start did not
    // fold the button away.
    EXPECT_EQ(run.Reply("press NextWaveButton", 1)["ok"], true) << "the button stays when the wave cannot start";
}

} // namespace
} // namespace bridgehold::scenarios
