/*
 * Plays a saved game through one wave and its prize, answers the rating panel in three ways, then
 * judges each run by what it left in its folder. Analytics events show the path taken, the
 * preferences show whether the game counts as rated, and the last reply shows that the panel is
 * gone.
 */
#include "Bridgehold.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace bridgehold::scenarios {
namespace {

using Json = nlohmann::json;

// Keeps the file's order, so the result can be compared with an expected sequence. A missing file
// gives an empty list.
std::vector<std::string> AnalyticsEvents(const std::filesystem::path& folder) {
    std::vector<std::string> events;
    std::ifstream file(folder / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
        const Json json = Json::parse(line, nullptr, false);
        // Matching from the second letter accepts both spellings in use: "rate_us_open" and
        // "Rate_us_rate" each hold "ate_us_" at index 1.
        if (json.value("sink", "") == "social" && json.contains("event") &&
            json["event"].get<std::string>().rfind("ate_us_") == 1) {
            events.push_back(json["event"]);
        }
    }
    return events;
}

// The key's presence decides, whatever its value. A missing or unparsable file gives a discarded
// value, which is no object, so the answer is false.
bool Rated(const std::filesystem::path& folder) {
    const Json prefs = Json::parse(std::ifstream(folder / "prefs.json"), nullptr, false);
    return prefs.is_object() && prefs.contains("GameRated");
}

// The first won wave's prize offers the rating panel; each answer leads through its steps, and
// only rating or feedback mark the game rated, so closing brings the offer back.
TEST(RatingScenario, ThePanelAfterTheFirstPrizeLeadsToTheStoreToFeedbackOrAway) {
    struct Case {
        const char* name;
        const char* answers;
        std::vector<std::string> events;
        bool rated;
    };
    const Case cases[] = {
        {"Store", "press RateUsYes\nseconds 1\npress RateUsYes\n", {"rate_us_open", "rate_us_like", "Rate_us_rate"}, true},
        {"Feedback", "press RateUsNo\nseconds 1\npress RateUsYes\n",
         {"rate_us_open", "rate_us_no_like", "Rate_us_feedback"}, true},
        {"Close", "press RateUsYes\nseconds 1\npress RateUsNo\n", {"rate_us_open", "rate_us_like", "Rate_us_close"}, false},
    };
    for (const Case& c : cases) {
        // A folder per case, such as "RatingStore", keeps one case's events and preferences out of
        // the next.
        const auto folder = SavedGame(std::string("Rating") + c.name, kTurretLevel5, 3, 1.0f, 0);
        const RunResult run = RunBridgehold(std::string("until-loaded\npress NextWaveButton\nseconds 60\n"
                                                        "press WavePrizeClose\nseconds 1\n") +
                                                c.answers + "seconds 1\nbuttons\n",
                                            {"--strict"}, folder);
        ASSERT_EQ(run.exitCode, 0) << c.name;
        EXPECT_EQ(AnalyticsEvents(folder), c.events) << c.name;
        EXPECT_EQ(Rated(folder), c.rated) << c.name;
        // The script ends with "buttons", so the last reply is the list to search.
        for (const Json& button : run.replies.back()["buttons"]) {
            EXPECT_NE(button["name"], "RateUsYes") << c.name << ": the panel has gone";
        }
    }
}

} // namespace
} // namespace bridgehold::scenarios
