#include "Bridgehold.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace bridgehold::scenarios {
namespace {

using Json = nlohmann::json;

std::vector<Json> AnalyticsLines(const std::filesystem::path& folder) {
    std::vector<Json> lines;
    std::ifstream file(folder / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
        lines.push_back(Json::parse(line, nullptr, false));
    }
    return lines;
}

// A session as a player has it: the game loads, a wave is won (and the rating offered), a turret bought, the next wave started, the phone
// put away and taken out again. Each service gets the game's events in the order they were sent;
// the analytics service's wait for its dependency check.
TEST(AnalyticsScenario, EachServiceGetsTheSessionsEventsInOrderAndAnalyticsAfterItsCheck) {
    const auto folder = SavedGrid("AnalyticsSession", {kTurretLevel5, kTurretLevel5, kTurretLevel5});
    // Gold for the turret bought after the wave.
    Json save = Json::parse(std::ifstream(folder / "data.json"));
    save["Gold"] = ShippedNumber("Turrets", "10", "Cost");
    std::ofstream(folder / "data.json") << save.dump();
    const RunResult run = RunBridgehold("until-loaded\npress NextWaveButton\nseconds 60\nstate\npress WavePrizeClose\nseconds 1\n"
                                        "press ShopButton\nseconds 1\npress ShopTab/TURRETS\nseconds 1\n"
                                        "press ShopItem/10\npress ShopCloseButton\nseconds 1\n"
                                        "press NextWaveButton\nbackground\nforeground\nframes 2\n",
                                        {"--strict"}, folder);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.replies[3]["state"]["wave"]["number"], 1) << "the first wave is won";

    std::map<std::string, std::vector<std::string>> events;
    std::ptrdiff_t checkLine = -1;
    std::ptrdiff_t firstSocialEvent = -1;
    std::ptrdiff_t firstAnalyticsEvent = -1;
    int activations = 0;
    const auto lines = AnalyticsLines(folder);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Json& line = lines[i];
        ASSERT_TRUE(line.is_object()) << "line " << i;
        const auto at = static_cast<std::ptrdiff_t>(i);
        if (line.contains("dependencyCheck") && checkLine < 0) {
            checkLine = at;
        }
        activations += line["sink"] == "social" && line.value("activation", "") == "app";
        if (!line.contains("event")) {
            continue;
        }
        const std::string sink = line["sink"];
        events[sink].push_back(line["event"]);
        if (sink == "social" && firstSocialEvent < 0) {
            firstSocialEvent = at;
        }
        if (sink == "analytics" && firstAnalyticsEvent < 0) {
            firstAnalyticsEvent = at;
        }
    }
    // The grid reads the saved towers' health before they have started, once per tower.
    const std::string earlyRead = "Turret.GetCurrentHealth: NullReferenceE && m_isDead == false";
    const std::vector<std::string> session = {earlyRead, earlyRead, earlyRead, "Wave_0_0", "rate_us_open", "buy_Turret_0",
                                              "Wave_0_1"};
    for (const char* sink : {"analytics", "attribution", "social"}) {
        EXPECT_EQ(events[sink], session) << sink;
    }
    EXPECT_EQ(activations, 2) << "the start and the return from the background";
    ASSERT_GE(checkLine, 0);
    EXPECT_LT(checkLine, firstAnalyticsEvent) << "held until the check completed";
    EXPECT_LT(firstSocialEvent, firstAnalyticsEvent) << "the first event waited while the others went";
}

} // namespace
} // namespace bridgehold::scenarios
