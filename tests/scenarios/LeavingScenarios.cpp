/*
 * These tests end the game in two ways, by the `quit` command and by a stop signal, and then read
 * data.json to see what was kept. The last state before leaving is compared with the save. Between
 * waves the two must agree, while during a wave the save must still hold the wave's start. The
 * file is read only after the game has ended, as it may not be written before then.
 */
#include "Bridgehold.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>

namespace bridgehold::scenarios {
namespace {

using Json = nlohmann::json;

// The temporary stream lives until parsing is done. Exceptions are off, so an unreadable file
// gives a discarded value and not a throw.
Json SaveIn(const std::filesystem::path& folder) {
    return Json::parse(std::ifstream(folder / "data.json"), nullptr, false);
}

// Leaving the game is a phone's close: the game is paused first, and saves as it would there.
TEST(LeavingScenario, QuitBetweenWavesKeepsTheWonWaveAndQuitDuringOneKeepsItsStart) {
    struct Case {
        const char* name;
        double secondsOfPlay;
        bool waveRunningAtQuit;
    };
    // The wave is won about 45 s after it starts; its first enemies die at about 20 s.
    for (const Case& c : {Case{"AfterTheWave", 60, false}, Case{"DuringTheWave", 30, true}}) {
        const auto folder = SavedGame(std::string("Quit") + c.name, kTurretLevel5, 2, 1.0f, 0);
        // std::to_string turns 60.0 into "60.000000", which the command accepts. The `frames 1`
        // after `quit` is there to go unanswered, which is why one reply fewer is expected.
        const RunResult run = RunBridgehold("until-loaded\npress NextWaveButton\nseconds " +
                                                std::to_string(c.secondsOfPlay) + "\nstate\nquit\nframes 1\n",
                                            {"--strict"}, folder);
        EXPECT_EQ(run.exitCode, 0) << c.name;
        ASSERT_EQ(run.replies.size(), run.commands.size() - 1) << c.name << ": nothing runs after quit";
        EXPECT_EQ(run.Reply("quit")["ok"], true) << c.name;
        const Json state = run.Reply("state")["state"];
        ASSERT_EQ(state["wave"]["running"], c.waveRunningAtQuit) << c.name;
        EXPECT_GT(state["gold"].get<double>(), 500) << c.name << ": kills have paid";

        const Json save = SaveIn(folder);
        if (c.waveRunningAtQuit) {
            // The state before quitting had more than 500, so this shows that gold earned during
            // an unfinished wave is left out of the save.
            EXPECT_EQ(save["Gold"], 500) << "the wave's save point is its start";
            EXPECT_EQ(save["WaveNumber"], 0);
            EXPECT_EQ(save["WaveIsOngoing"], true);
        } else {
            EXPECT_EQ(save["Gold"], state["gold"]) << "the gold of the won wave";
            EXPECT_EQ(save["WaveNumber"], 1);
            EXPECT_EQ(save["WaveIsOngoing"], false);
        }
    }
}

TEST(LeavingScenario, AStopSignalEndsTheGameAsQuitDoes) {
    for (const int signal : {SIGTERM, SIGINT}) {
        const auto folder = SavedGame("Signal" + std::to_string(signal), kTurretLevel5, 2, 1.0f, 0);
        // A live game is needed here, since the signal has to arrive while the process waits
        // between commands, which a finished script cannot offer.
        RunningBridgehold game({}, folder);
        game.Command("until-loaded");
        game.Command("press NextWaveButton");
        game.Command("seconds 60");
        const Json state = game.Command("state")["state"];
        ASSERT_EQ(state["wave"]["number"], 1) << "signal " << signal;
        // The game is waiting for its next command when the signal comes.
        game.Signal(signal);
        // Follows the shell convention of 128 plus the signal number: 130 for SIGINT and 143 for
        // SIGTERM. Waiting also makes sure that the process has ended before its save is read.
        EXPECT_EQ(game.Wait(), 128 + signal);
        const Json save = SaveIn(folder);
        EXPECT_EQ(save["Gold"], state["gold"]) << "signal " << signal;
        EXPECT_EQ(save["WaveNumber"], 1) << "signal " << signal;
    }
}

} // namespace
} // namespace bridgehold::scenarios
