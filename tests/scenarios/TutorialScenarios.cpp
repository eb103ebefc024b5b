// A new game's tutorial, played as a new player plays it: doing only what it points at.
#include "Bridgehold.h"

#include <gtest/gtest.h>

#include <fstream>

namespace bridgehold::scenarios {
namespace {

using Json = nlohmann::json;

const std::vector<std::string> kWithTutorial = {"--tutorial", "on"};
// The step at which players of group "B" begin, and the step that saves while two turrets wait
// to be merged.
constexpr int kGroupBStep = 6;
constexpr int kMergeStep = 3;
constexpr int kAimStep = 5;

Json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::parse(in, nullptr, false);
}

// One move of a player who does what the tutorial points at: presses the highlighted button,
// drags the highlighted object to the drop point, holds a finger where aiming is asked, taps
// what the arrows point at or the highlighted spot, or puts a message away that asks nothing else.
void DoWhatItAsks(Player& player, const Json& tutorial) {
    const Json& target = tutorial["target"];
    if (tutorial["aim"] == true && !target.is_null()) {
        player.Do("down " + ScreenPoint(target["point"]));
        player.Do("seconds 2");
        player.Do("up " + ScreenPoint(target["point"]));
    } else if (!tutorial["arrows"].empty()) {
        for (const Json& arrow : tutorial["arrows"]) {
            player.Tap(arrow);
        }
    } else if (!target.is_null() && target["kind"] == "button") {
        player.Do("press " + target["name"].get<std::string>());
    } else if (!target.is_null() && !tutorial["dropAt"].is_null()) {
        player.Drag(target["point"], tutorial["dropAt"]);
    } else if (!target.is_null()) {
        player.Tap(target["point"]);
    } else if (!tutorial["popup"].is_null() && tutorial["step"] == tutorial["steps"].get<int>() - 1) {
        player.Do("press TutorialPopupConfirm");
    }
    player.Do("seconds 0.5");
}

// Plays until the tutorial ends or reaches `stopAt`; the last state seen.
Json PlayTutorial(Player& player, int stopAt = -1) {
    Json state = player.State();
    for (int move = 0; move < 200 && state["tutorial"]["running"] == true && state["tutorial"]["step"] != stopAt; ++move) {
        DoWhatItAsks(player, state["tutorial"]);
        state = player.State();
    }
    return state;
}

TEST(TutorialScenario, ANewPlayerWhoDoesOnlyWhatItPointsAtFinishesItWithinFiveMinutes) {
    const auto folder = FreshDataDir("new-player");
    Player player(folder, kWithTutorial);
    player.Do("until-loaded");
    player.Do("seconds 1");
    Json state = player.State();
    ASSERT_EQ(state["tutorial"]["step"], 0);
    EXPECT_EQ(state["tutorial"]["running"], true);
    EXPECT_FALSE(state["tutorial"]["popup"].is_null());

    // Aiming: the fight stands while no finger aims, runs while one does, and runs on after.
    state = PlayTutorial(player, kAimStep);
    ASSERT_EQ(state["tutorial"]["step"], kAimStep);
    player.Do("seconds 1");
    const Json waiting = player.State();
    EXPECT_EQ(waiting["timeStopped"], true);
    const Json bridge = waiting["tutorial"]["target"]["point"];
    player.Do("down " + ScreenPoint(bridge));
    player.Do("seconds 1");
    EXPECT_EQ(player.State()["timeStopped"], false);
    player.Do("up " + ScreenPoint(bridge));
    state = PlayTutorial(player, kGroupBStep);
    ASSERT_EQ(state["tutorial"]["step"], kGroupBStep);
    EXPECT_EQ(state["timeStopped"], false) << "the step after aiming lets time run";

    state = PlayTutorial(player);
    EXPECT_EQ(state["tutorial"]["running"], false);
    EXPECT_EQ(state["tutorial"]["completed"], true);
    EXPECT_LE(state["frame"].get<double>() / 60, 5 * 60) << "at most five minutes of game time";
    const Json save = ReadJson(folder / "data.json");
    EXPECT_EQ(save["isTutorialCompleted"], true);
    EXPECT_EQ(save["TutorialStep"], state["tutorial"]["steps"]);
    EXPECT_TRUE(SentEvent(folder, "Tutorial_crate"));

    // Nothing stays locked: the next wave starts from its own button.
    player.Do("press NextWaveButton");
    player.Do("frames 2");
    EXPECT_EQ(player.State()["wave"]["running"], true);
}

TEST(TutorialScenario, AGameKilledMidTutorialResumesAtTheSavedStep) {
    const auto folder = FreshDataDir("killed");
    {
        Player player(folder, kWithTutorial);
        player.Do("until-loaded");
        ASSERT_EQ(PlayTutorial(player, kMergeStep)["tutorial"]["step"], kMergeStep);
        player.Do("seconds 2");
        // Leaving the scope kills the run: nothing more is saved.
    }
    Player player(folder, kWithTutorial);
    player.Do("until-loaded");
    player.Do("seconds 2");
    const Json state = player.State();
    EXPECT_EQ(state["tutorial"]["step"], kMergeStep);
    EXPECT_EQ(state["tutorial"]["target"]["kind"], "world") << "its actions ran again";
    EXPECT_EQ(TowerIdsOnCells(state), (std::vector<int>{kTurretLevel0, kTurretLevel0})) << "the two turrets to merge";
}

TEST(TutorialScenario, GroupBStartsAtTheStepThatBuildsItsOwnDefenceAndKeepsItsGroup) {
    const auto folder = FreshDataDir("group-b");
    std::ofstream(folder / "remote_config.json") << R"({"ab_tutorial_test":"B"})";
    const std::string script = "until-loaded\nseconds 2\nstate\n";
    const RunResult first = RunBridgehold(script, kWithTutorial, folder);
    EXPECT_EQ(first.Reply("state")["state"]["tutorial"]["step"], kGroupBStep);
    EXPECT_TRUE(SentEvent(folder, "AB_test1_wave_off"));
    EXPECT_EQ(ReadJson(folder / "prefs.json")["ab_test"]["value"], "B");

    // The group was decided: a later fresh start keeps it whatever the remote value says now.
    std::ofstream(folder / "remote_config.json") << R"({"ab_tutorial_test":"A"})";
    std::filesystem::remove(folder / "data.json");
    const RunResult again = RunBridgehold(script, kWithTutorial, folder);
    EXPECT_EQ(again.Reply("state")["state"]["tutorial"]["step"], kGroupBStep);
}

// A saved step no script has, or a save that calls the tutorial done at its first step, is read
// the nearest sound way and never leaves the game stuck.
TEST(TutorialScenario, ASaveThatMisstatesTheTutorialIsReadSoundly) {
    const struct {
        const char* label;
        int step;
        bool completed;
        bool tutorialRuns;
    } saves[] = {
        {"a negative step is discarded as step 0 is", -3, false, true},
        {"a step past the script's end counts as finished", 99, false, false},
        {"done at step 0 is done", 0, true, false},
    };
    for (const auto& save : saves) {
        const auto folder = FreshDataDir("misstated");
        std::ofstream(folder / "data.json")
            << Json{{"Version", "1.0.0"}, {"Gold", 500}, {"TutorialStep", save.step}, {"isTutorialCompleted", save.completed}}.dump();
        const RunResult run = RunBridgehold("until-loaded\nseconds 2\nstate\n", kWithTutorial, folder);
        const Json tutorial = run.Reply("state")["state"]["tutorial"];
        EXPECT_EQ(tutorial["running"], save.tutorialRuns) << save.label;
        EXPECT_EQ(tutorial["completed"], !save.tutorialRuns) << save.label;
        if (save.tutorialRuns) {
            EXPECT_EQ(tutorial["step"], 0) << save.label;
        }
    }
}

} // namespace
} // namespace bridgehold::scenarios
