/*
 * Pins how a moment in time becomes JSON text and comes back. The plain tests cover the tick
 * count, the round trip and the texts that must be refused with an empty answer; the last test
 * goes one level up, to SaveData, whose stored text becomes the time the game was closed, with the
 * present moment as the fallback.
 */
#include "engine/core/Application.h"
#include "src/foundation/content/records/JsonDateTime.h"
#include "src/game/save/SaveData.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace bridgehold {
namespace {

using std::chrono::system_clock;

// 2024-01-01 00:00:00 UTC, counted in 100 ns ticks from 1601.
const system_clock::time_point NewYear2024{std::chrono::seconds(1704067200)};
// From 1601 to 1970 there are 11644473600 seconds; adding 1704067200 gives 13348540800, and ten
// million ticks to the second make this number.
constexpr std::int64_t NewYear2024Ticks = 133485408000000000;

TEST(JsonDateTimeTest, CountsTicksSince1601AndWritesThemAsAnObjectText) {
    const JsonDateTime moment = JsonDateTime::FromDateTime(NewYear2024);
    EXPECT_EQ(moment.Value, NewYear2024Ticks);
    EXPECT_EQ(moment.ToJsonText(), "{\"Value\":133485408000000000}");
    EXPECT_EQ(moment.ToDateTime(), NewYear2024);
}

TEST(JsonDateTimeTest, TextReadBackIsTheSameMoment) {
    // A moment with a sub-second part: 12.3456789 s after new year.
    const system_clock::time_point moment =
        NewYear2024 + std::chrono::duration_cast<system_clock::duration>(std::chrono::microseconds(12345678));
    const auto read = JsonDateTime::FromJsonText(JsonDateTime::FromDateTime(moment).ToJsonText());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->ToDateTime(), moment);
}

TEST(JsonDateTimeTest, RefusesTextThatIsNoReachableMoment) {
    // 18446744073709551615 is past the top of a signed 64-bit count, and 1.5 must be refused, not
    // rounded.
    for (const std::string text : {"", "not json", "[133485408000000000]", "{}", "{\"Value\":\"133485408000000000\"}",
                                   "{\"Value\":1.5}", "{\"Value\":18446744073709551615}",
                                   // 1601 itself lies beyond what a nanosecond clock can hold.
                                   "{\"Value\":0}", "{\"Value\":-1}"}) {
        EXPECT_FALSE(JsonDateTime::FromJsonText(text).has_value()) << text;
    }
}

class AppCloseTimeTest : public engine::testing::EngineTest {};

// Now is asked again on the right-hand side, so the comparison needs a clock that stands still
// between the two calls.
TEST_F(AppCloseTimeTest, IsTheSavedMomentOrNowWithoutOne) {
    SaveData data;
    EXPECT_EQ(data.AppCloseTime(), engine::Application::Now());

    data.JsonDateTime = JsonDateTime::FromDateTime(NewYear2024).ToJsonText();
    EXPECT_EQ(data.AppCloseTime(), NewYear2024);

    // Valid JSON whose Value is no number: the answer falls back to now, but the error is logged
    // too.
    data.JsonDateTime = "{\"Value\":true}";
    EXPECT_EQ(data.AppCloseTime(), engine::Application::Now());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "JsonDateTime"));
}

} // namespace
} // namespace bridgehold
