/*
 * Plays one game on a saved defence and judges it by the JSON files it leaves in its data folder,
 * which are read while the game still runs. The leaderboard file is read before and after a won
 * wave, the notifications file after each change between background and foreground.
 */
#include "Bridgehold.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace bridgehold::scenarios {
namespace {

using Json = nlohmann::json;

Json FileIn(const std::filesystem::path& folder, const char* name) {
    // The last argument turns parse exceptions off, so an absent or malformed file gives a
    // discarded value here instead of throwing.
    return Json::parse(std::ifstream(folder / name), nullptr, false);
}

// Keeps the order of the file, which the caller's comparison with {1, 4} relies on.
std::vector<int> ScheduledIds(const std::filesystem::path& folder) {
    std::vector<int> ids;
    const Json file = FileIn(folder, "notifications.json");
    for (const Json& notification : file.value("notifications", Json::array())) {
        ids.push_back(notification["id"]);
    }
    return ids;
}

// The player signs in once the game is loaded; the board holds the wave reached, and the phone
// put away twice holds one idle and one new-wave reminder, withdrawn when the player is back.
TEST(OutreachScenario, TheBoardKeepsTheWaveReachedAndRemindersFollowTheAppsLife) {
    const auto folder = SavedGame("Outreach", kTurretLevel5, 3, 1.0f, 0);
    RunningBridgehold game({"--strict"}, folder);
    game.Command("until-loaded");
    game.Command("frames 2");
    EXPECT_EQ(FileIn(folder, "leaderboard.json")["scores"]["leaderboard_zone_1"], 0) << "reported after sign-in";
    game.Command("press NextWaveButton");
    game.Command("seconds 60");
    ASSERT_EQ(game.Command("state")["state"]["wave"]["number"], 1);
    EXPECT_EQ(FileIn(folder, "leaderboard.json")["scores"]["leaderboard_zone_1"], 1) << "reported at the won wave";

    // The second round shows that reminders do not pile up: leftovers from the first would add ids
    // to the list.
    for (int i = 0; i < 2; ++i) {
        game.Command("background");
        game.Command("frames 1");
        EXPECT_EQ(ScheduledIds(folder), (std::vector<int>{1, 4}));
        game.Command("foreground");
        game.Command("frames 1");
        EXPECT_TRUE(ScheduledIds(folder).empty());
    }
    game.Command("background");
    const Json file = FileIn(folder, "notifications.json");
    ASSERT_EQ(file["notifications"].size(), 2u);
    EXPECT_EQ(file["notifications"][0]["title"], "Idle Time Over!");
    EXPECT_EQ(file["notifications"][0]["channel"], "reward_id");
    EXPECT_EQ(file["notifications"][1]["title"], "Start New Wave!");
    // Whole minutes, as the integer division drops the rest: a gap of 1,800,000 gives 30, and so
    // does 1,830,000.
    const auto minutesAhead = (file["notifications"][0]["fireTime"].get<std::int64_t>() -
                               file["notifications"][1]["fireTime"].get<std::int64_t>()) / 60000;
    EXPECT_EQ(minutesAhead, 30) << "the idle reminder comes half an hour after the new-wave one";
}

} // namespace
} // namespace bridgehold::scenarios
