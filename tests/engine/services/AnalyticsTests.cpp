/*
 * Checks that the local analytics, attribution and social back ends append their events to one
 * file, one JSON object per line. The tests log through the services and then read the file back
 * with Lines(), so they see what was really written. Bad input is repaired or reported in the log
 * instead of being thrown. Dependency checks and social start-up finish in Update, which the tests
 * call by hand.
 */
#include "engine/core/Files.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/LocalAnalyticsPlatform.h"
#include "engine/services/LocalSocial.h"
#include "engine/services/WallClockText.h"
#include "tests/engine/core/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace engine {
namespace {

class AnalyticsTest : public testing::EngineTest {
protected:
    // Reads the file afresh on each call. A file that does not exist gives an empty list, while a
    // line that is not valid JSON makes parse throw and fails the test.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::istringstream text(ReadWholeFile(m_file).value_or(""));
        for (std::string line; std::getline(text, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    // Must stay above m_analytics, whose initialiser uses this path.
    std::filesystem::path m_file = m_folder / "analytics.jsonl";
    LocalAnalytics m_analytics{m_file, "analytics"};
};

TEST_F(AnalyticsTest, EventsAreAppendedAsJsonLinesThatParseBack) {
    m_analytics.LogEvent("Wave_0_3");
    Application::AdvanceWallClock(90);
    // The line break is the risky character: written unescaped it would split the record in two
    // and break the count of lines below.
    const std::string awkward = "quote \" backslash \\ newline \n tab \t";
    m_analytics.LogEvent("buy_Turret_2", {{"note", awkward}, {"gold", 12.5}});

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "Wave_0_3");
    EXPECT_EQ(lines[0]["sink"], "analytics");
    EXPECT_TRUE(lines[0]["parameters"].empty());
    EXPECT_EQ(lines[1]["event"], "buy_Turret_2");
    EXPECT_EQ(lines[1]["parameters"]["note"], awkward);
    EXPECT_EQ(lines[1]["parameters"]["gold"], 12.5);
    EXPECT_EQ(lines[1]["time"], FormatUtc(Application::Now()));
    // The times are text of fixed width from year down to millisecond, so comparing them as
    // strings orders them by time.
    EXPECT_LT(lines[0]["time"].get<std::string>(), lines[1]["time"].get<std::string>());
}

TEST_F(AnalyticsTest, BytesThatAreNotUtf8AreReplacedNotFatal) {
    // The byte ff never occurs in UTF-8, and c3 opens a two-byte sequence that ends too soon. The
    // replacement character U+FFFD is written as the bytes EF BF BD.
    m_analytics.LogEvent("bad \xff name", {{"text", std::string("\xc3")}});
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "bad \xEF\xBF\xBD name");
}

TEST_F(AnalyticsTest, EventWithoutNameOrUnwritableFileIsReportedNotThrown) {
    m_analytics.LogEvent("");
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "without a name"));

    // A folder in the file's place makes opening it for writing fail.
    std::filesystem::create_directories(m_folder / "blocked.jsonl");
    LocalAnalytics blocked(m_folder / "blocked.jsonl", "analytics");
    EXPECT_NO_THROW(blocked.LogEvent("test_event"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Analytics event not recorded"));
    // This is the fixture's own file, so it shows that the event without a name left no line.
    EXPECT_TRUE(Lines().empty());
}

// The three back ends share one file; each line says which one took it, and a back end with its
// collection off takes nothing.
TEST_F(AnalyticsTest, BackEndsShareTheFileTaggedBySinkAndCollectionOffDrops) {
    LocalAnalytics attribution(m_file, "attribution");
    LocalSocial social(m_file);
    m_analytics.LogEvent("a");
    attribution.LogEvent("b");
    social.LogEvent("c");
    m_analytics.SetCollectionEnabled(false);
    m_analytics.LogEvent("dropped");
    m_analytics.SetCollectionEnabled(true);
    m_analytics.LogEvent("d");

    std::vector<std::pair<std::string, std::string>> seen;
    for (const auto& line : Lines()) {
        seen.emplace_back(line["sink"], line["event"]);
    }
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"analytics", "a"}, {"attribution", "b"}, {"social", "c"}, {"analytics", "d"}};
    // The lines stand in the order of the calls across all three back ends, so none of them may
    // hold its events back.
    EXPECT_EQ(seen, expected);
}

// Checks and initialisation complete on the next update, never inside the call that asked, and
// each is visible in the file before what it released.
TEST_F(AnalyticsTest, DependencyCheckAndSocialStartCompleteOnTheNextUpdate) {
    LocalAnalyticsPlatform platform(m_file);
    LocalSocial social(m_file);
    std::vector<std::string> order;
    platform.CheckDependenciesAsync([&](DependencyStatus status) { order.push_back(DependencyStatusName(status)); });
    social.Initialize([&] {
        order.push_back("social up");
        // Runs inside the completion callback, so the service must count as initialised before it
        // calls back.
        social.ActivateApp();
    });
    // Too early, so it is dropped with a warning and not kept for later. That is why the file ends
    // up with two lines and not three.
    social.ActivateApp();
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "before the social service is initialised"));
    EXPECT_TRUE(order.empty());
    EXPECT_FALSE(social.IsInitialized());

    // The updates are called in this order on purpose, since it decides the order of the callbacks
    // and of the lines in the file.
    platform.Update(0.1f);
    social.Update(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"Available", "social up"}));
    EXPECT_TRUE(social.IsInitialized());
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["sink"], "analytics");
    EXPECT_EQ(lines[0]["dependencyCheck"], "Available");
    EXPECT_EQ(lines[1]["sink"], "social");
    EXPECT_EQ(lines[1]["activation"], "app");
}

TEST(WallClockTextTest, FormatsUtcWithMilliseconds) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "1970-01-01T00:00:00.000Z"},
        {-1, "1969-12-31T23:59:59.999Z"},
        {1700000000123, "2023-11-14T22:13:20.123Z"},
    };
    for (const auto& [milliseconds, text] : cases) {
        EXPECT_EQ(FormatUtc(FromUnixMilliseconds(milliseconds)), text) << milliseconds;
    }
}

} // namespace
} // namespace engine
