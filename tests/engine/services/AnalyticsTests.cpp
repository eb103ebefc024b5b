#include "engine/core/Files.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/WallClockText.h"
#include "tests/engine/core/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace engine {
namespace {

class AnalyticsTest : public testing::EngineTest {
protected:
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::istringstream text(ReadWholeFile(m_analytics.File()).value_or(""));
        for (std::string line; std::getline(text, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    LocalAnalytics m_analytics{m_folder / "analytics.jsonl"};
};

TEST_F(AnalyticsTest, EventsAreAppendedAsJsonLinesThatParseBack) {
    m_analytics.LogEvent("Wave_0_3");
    Application::AdvanceWallClock(90);
    const std::string awkward = "quote \" backslash \\ newline \n tab \t";
    m_analytics.LogEvent("buy_Turret_2", {{"note", awkward}, {"gold", 12.5}});

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "Wave_0_3");
    EXPECT_TRUE(lines[0]["parameters"].empty());
    EXPECT_EQ(lines[1]["event"], "buy_Turret_2");
    EXPECT_EQ(lines[1]["parameters"]["note"], awkward);
    EXPECT_EQ(lines[1]["parameters"]["gold"], 12.5);
    EXPECT_EQ(lines[1]["time"], FormatUtc(Application::Now()));
    EXPECT_LT(lines[0]["time"].get<std::string>(), lines[1]["time"].get<std::string>());
}

TEST_F(AnalyticsTest, BytesThatAreNotUtf8AreReplacedNotFatal) {
    m_analytics.LogEvent("bad \xff name", {{"text", std::string("\xc3")}});
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "bad \xEF\xBF\xBD name");
}

TEST_F(AnalyticsTest, EventWithoutNameOrUnwritableFileIsReportedNotThrown) {
    m_analytics.LogEvent("");
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "without a name"));

    std::filesystem::create_directories(m_folder / "blocked.jsonl");
    LocalAnalytics blocked(m_folder / "blocked.jsonl");
    EXPECT_NO_THROW(blocked.LogEvent("test_event"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Analytics event not recorded"));
    EXPECT_TRUE(Lines().empty());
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
