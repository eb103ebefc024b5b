/*
 * Fixes the exact texts shown for amounts and durations. Large numbers are scaled by thousands and
 * given a suffix, with about three significant digits, and each overload treats small and negative
 * input in its own way. Gold has a second form that rounds down, so that a balance does not look
 * larger than it is once suffixes apply.
 */
#include "src/foundation/currency/NumberFormater.h"

#include "src/foundation/currency/ArgumentOutOfRangeException.h"
#include "src/foundation/currency/TimeFormatter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

namespace bridgehold {
namespace {

// One amount with both of its texts, rounded to nearest and rounded down.
struct DoubleCase {
    double value;
    const char* text;
    const char* roundedDown;
};

// 1999 is 1.999k, which rounds to 2k but is cut to 1.99k. The suffix is chosen before rounding, so
// 999999 becomes 1000k and not 1m. Below 1000 there is no suffix and both forms round to nearest,
// which is why 999.6 reads 1,000 in each.
TEST(NumberFormater, DoublesAcrossTheSuffixBoundaries) {
    const DoubleCase cases[] = {
        {0, "0", "0"},
        {0.4, "0", "0"},
        {-1500, "-1,500", "-1,500"},
        {999.4, "999", "999"},
        {999.6, "1,000", "1,000"},
        {1000, "1k", "1k"},
        {1234, "1.23k", "1.23k"},
        {1999, "2k", "1.99k"},
        {12345, "12.3k", "12.3k"},
        {123456, "123k", "123k"},
        {999999, "1000k", "999k"},
        {1e6, "1m", "1m"},
        {2.5e9, "2.5b", "2.5b"},
        {4.2e42, "4.2aa", "4.2aa"},
        {1e117, "1ef", "1ef"},
        {9.99e119, "999ef", "999ef"},
        // Past the last suffix the notation stays on it. The doubles nearest to 10^120 and
        // 2.5 * 10^123 lie just below them, which the rounded-down text must not hide.
        {1e120, "1,000ef", "999ef"},
        {2.5e123, "2,500,000ef", "2,499,999ef"},
        {std::numeric_limits<double>::infinity(), "∞", "∞"},
    };
    for (const DoubleCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(NumberFormater::GetText(c.value), c.text);
        EXPECT_EQ(NumberFormater::GetGoldRoundedDown(c.value), c.roundedDown);
    }
}

// Negative ints and floats do get a suffix, unlike the negative double above, which stays -1,500.
// The smallest int is a case of its own because its positive counterpart does not fit in an int.
// Floats keep their decimals below 1000, and the N0 form drops them there.
TEST(NumberFormater, OtherOverloadsHaveTheirOwnEdges) {
    EXPECT_EQ(NumberFormater::GetText(std::uint64_t{0}), "0");
    EXPECT_EQ(NumberFormater::GetText(std::uint64_t{999}), "999");
    EXPECT_EQ(NumberFormater::GetText(std::uint64_t{1500}), "1.5k");
    EXPECT_EQ(NumberFormater::GetText(std::numeric_limits<std::uint64_t>::max()), "18.4r");

    EXPECT_EQ(NumberFormater::GetText(0), "0");
    EXPECT_EQ(NumberFormater::GetText(1000), "1k");
    EXPECT_EQ(NumberFormater::GetText(-1500), "-1.5k");
    EXPECT_EQ(NumberFormater::GetText(std::numeric_limits<int>::min()), "-2.15b");

    EXPECT_EQ(NumberFormater::GetText(0.25f), "0.25");
    EXPECT_EQ(NumberFormater::GetText(12.5f), "12.5");
    EXPECT_EQ(NumberFormater::GetText(-12345.0f), "-12.3k");
    EXPECT_EQ(NumberFormater::GetTextN0(999.4f), "999");
    EXPECT_EQ(NumberFormater::GetTextN0(2500.0f), "2.5k");
}

// Halves round away from zero, so 2.5 gives 3 and -999.5 gives -1,000. Digits are a maximum:
// trailing zeros are dropped, and a value that rounds to zero loses its minus sign. Digit counts
// of 3 and -1 are refused with an exception.
TEST(NumberFormater, DigitPatternsAndGrouping) {
    EXPECT_EQ(NumberFormater::WithDigits(2.5, 0), "3");
    EXPECT_EQ(NumberFormater::WithDigits(2.456, 1), "2.5");
    EXPECT_EQ(NumberFormater::WithDigits(2.0, 2), "2");
    EXPECT_EQ(NumberFormater::WithDigits(-0.001, 2), "0");
    EXPECT_EQ(NumberFormater::GetText(1234.567, 2), "1234.57");
    EXPECT_EQ(NumberFormater::WithoutDigits(1234567), "1,234,567");
    EXPECT_EQ(NumberFormater::WithoutDigits(-999.5), "-1,000");
    EXPECT_THROW(NumberFormater::WithDigits(1.0, 3), ArgumentOutOfRangeException);
    EXPECT_THROW(NumberFormater::GetText(1.0, -1), ArgumentOutOfRangeException);
}

// Smaller units are cut off, not rounded: 3 h 25 min 59 s stays 03h:25m. Zero, negative and NaN
// durations share the unpadded text 0m:0s, whereas 59 s is padded to 00m:59s.
TEST(TimeFormatter, ShowsTheTwoLargestUnits) {
    using namespace std::chrono_literals;
    const std::pair<std::chrono::duration<double>, const char*> cases[] = {
        {0s, "0m:0s"},          {-5s, "0m:0s"},         {59s, "00m:59s"},
        {4min + 9s, "04m:09s"}, {1h, "01h:00m"},        {3h + 25min + 59s, "03h:25m"},
        {25h, "1d:01h"},        {48h + 5h + 7min, "2d:05h"},
    };
    for (const auto& [duration, text] : cases) {
        EXPECT_EQ(TimeFormatter::GetDurrationDaysAndTimeShort(duration), text) << duration.count();
    }
    EXPECT_EQ(TimeFormatter::GetDurrationDaysAndTimeShort(std::chrono::duration<double>(NAN)), "0m:0s");
}

} // namespace
} // namespace bridgehold
