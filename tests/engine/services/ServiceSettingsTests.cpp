/*
 * Checks how ServiceSettings::Load merges a JSON file with the built-in values, and that the ad
 * key stays out of everything written later. The key tests put a known text in the settings file,
 * run the code that could repeat it, then search each log line, and in the last test the files in
 * the folder too.
 */
#include "engine/core/Files.h"
#include "engine/services/IAnalyticsService.h"
#include "engine/services/ILeaderboardService.h"
#include "engine/services/INotificationService.h"
#include "engine/services/IRemoteConfigService.h"
#include "engine/services/LocalRewardedVideo.h"
#include "engine/services/Services.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

// Distinctive text, so finding it in a log line or another file means that the key got there.
constexpr const char* kSecretKey = "ad-key-7f3a91c2";

class ServiceSettingsTest : public testing::EngineTest {
protected:
    std::filesystem::path SettingsFile() const { return m_folder / Services::kSettingsFile; }
};

TEST_F(ServiceSettingsTest, FileOverridesTheBuiltInValuesItNames) {
    WriteFileAtomically(SettingsFile(), R"({"adAppKey": "k1", "contactEmail": "help@bridgehold.example"})");
    const auto settings = ServiceSettings::Load(SettingsFile());
    EXPECT_EQ(settings.adAppKey, "k1");
    EXPECT_EQ(settings.contactEmail, "help@bridgehold.example");
    // A field the file does not name keeps its built-in value, and a missing file leaves the
    // built-in key in place.
    EXPECT_EQ(settings.privacyPolicyUrl, ServiceSettings{}.privacyPolicyUrl);
    EXPECT_EQ(ServiceSettings::Load(m_folder / "missing.json").adAppKey, ServiceSettings{}.adAppKey);
}

// The parser's messages quote the text around a fault; none of that may reach the log.
TEST_F(ServiceSettingsTest, BrokenSettingsAreReportedWithoutTheirContents) {
    // A number where adUnit stands, an object cut off after a comma, and a key wrapped in an
    // array: each fault sits close to the key.
    const std::string files[] = {
        std::string(R"({"adAppKey": ")") + kSecretKey + R"(", "adUnit": 5})",
        std::string(R"({"adAppKey": ")") + kSecretKey + R"(",)",
        std::string(R"({"adAppKey": [")") + kSecretKey + R"("]})",
    };
    for (const auto& text : files) {
        WriteFileAtomically(SettingsFile(), text);
        ServiceSettings::Load(SettingsFile());
    }
    // The log is not cleared between files, so one warning for each of the three faults must be
    // present here.
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "adUnit"));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "not a JSON object"));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "adAppKey"));
    for (const auto& line : Log::Lines()) {
        EXPECT_EQ(line.text.find(kSecretKey), std::string::npos) << line.text;
    }
}

TEST_F(ServiceSettingsTest, AdKeyNeverReachesTheLogOrTheFilesTheGameWrites) {
    WriteFileAtomically(SettingsFile(), std::string(R"({"adAppKey": ")") + kSecretKey + "\"}");
    auto services = Services::Local(m_folder, ServiceSettings::Load(SettingsFile()));
    // Without the key really loaded, the searches below would pass without proving anything.
    ASSERT_EQ(services.settings.adAppKey, kSecretKey);

    auto& video = *services.rewardedVideo;
    // Too early, then accepted, then refused because one is showing: the refusals and the full
    // playback all get a chance to log.
    video.Show("offline");
    services.Update(LocalRewardedVideo::kLoadSeconds);
    video.Show("offline");
    video.Show("drone");
    services.Update(LocalRewardedVideo::kVideoSeconds);
    services.analytics->LogEvent("Ad_placement_offline");
    services.remoteConfig->FetchAsync(nullptr);
    services.Update(0.1f);
    services.notifications->RegisterChannel({"reward_id", "Reward Notification", ""});
    services.notifications->Schedule({"reward_id", 1, "Idle Time Over!", "Come back to collect your reward",
                                      Application::Now(), "icon_0", "icon_1"});
    services.leaderboard->SignIn(nullptr);
    services.leaderboard->ReportScore("leaderboard_zone_1", 3);

    // An empty log would let the loop below pass without checking a line.
    ASSERT_FALSE(Log::Lines().empty());
    for (const auto& line : Log::Lines()) {
        EXPECT_EQ(line.text.find(kSecretKey), std::string::npos) << line.text;
    }
    for (const auto& entry : std::filesystem::directory_iterator(m_folder)) {
        // The settings file is where the test itself put the key. An entry that cannot be read
        // counts as empty.
        if (entry.path() != SettingsFile()) {
            EXPECT_EQ(ReadWholeFile(entry.path()).value_or("").find(kSecretKey), std::string::npos) << entry.path();
        }
    }
}

} // namespace
} // namespace engine
