/*
 * Pins down the number rules of the two currencies. Gold behaves as a double with an exact,
 * exponent-free text form, while Premium behaves as an unsigned 32-bit count, and the two never
 * compare equal through Equals.
 */
#include "src/foundation/currency/Gold.h"
#include "src/foundation/currency/Premium.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace bridgehold {
namespace {

// The comparison is exact, without tolerance. The list includes the largest finite double and the
// smallest positive one, whose plain decimal texts run to hundreds of digits.
TEST(Gold, ToStringParsesBackToTheSameAmount) {
    const double values[] = {0, 5, 2.5, -2.5, 0.1, 123456.789, 1e21, 1.5e-7, 1.7976931348623157e308, 5e-324};
    for (const double value : values) {
        const std::string text = Gold(value).ToString();
        EXPECT_EQ(text.find_first_of("eE,"), std::string::npos) << text;
        EXPECT_EQ(Gold::Parse(text).Value(), value) << text;
    }
    EXPECT_EQ(Gold(5).ToString(), "5");
    EXPECT_EQ(Gold(1e21).ToString(), "1000000000000000000000");
    EXPECT_EQ(Gold(0.1).ToString(), "0.1");
}

TEST(Gold, ParseRefusesWhatIsNotAnInvariantNumber) {
    for (const char* text : {"", "abc", "1,5", " 3", "3 ", "1.5.2"}) {
        EXPECT_THROW(Gold::Parse(text), GoldFormatException) << text;
    }
    EXPECT_EQ(Gold::Parse("1e3").Value(), 1000);
}

TEST(Gold, ArithmeticAndOrdering) {
    const Gold ten = 10;
    EXPECT_EQ((ten * 2.5).Value(), 25) << "a fractional factor must not be truncated";
    EXPECT_EQ((3 * ten).Value(), 30);
    EXPECT_EQ(ten / Gold(4), 2.5);
    EXPECT_EQ((ten - 15).Value(), -5);
    EXPECT_TRUE(ten > 9);
    EXPECT_EQ(Gold::Max(ten, Gold::Zero), ten);
    EXPECT_DOUBLE_EQ(Gold::Log(Gold(1000), 10), 3);

    // NaN is ordered below every number tried here, from either side, which gives CompareTo an
    // answer where the plain operators would say false both ways.
    const Gold nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(nan.CompareTo(ten), -1);
    EXPECT_EQ(ten.CompareTo(nan), 1);
    EXPECT_EQ(ten.CompareTo(Gold(10)), 0);
    EXPECT_TRUE(ten.Equals(Gold(10)));
    EXPECT_FALSE(ten.Equals(Premium(10)));
}

TEST(Premium, WrapsAndClampsLikeAnUnsignedCount) {
    EXPECT_EQ((Premium(0) - Premium(1)).Value(), 4294967295u);
    EXPECT_EQ(Premium(-1).Value(), 4294967295u);
    EXPECT_EQ(static_cast<int>(Premium(-1)), -1);
    EXPECT_EQ((Premium(10) * 1.55f).Value(), 15u);
    EXPECT_EQ((Premium(10) * -1.0f).Value(), 0u);
    EXPECT_EQ((Premium(4000000000u) * 2.0f).Value(), 4294967295u);
    EXPECT_TRUE(Premium(3000000000u) > Premium(5));
    EXPECT_EQ(Premium(1500).GetText(), "1.5k");
    EXPECT_EQ(Premium(1500).ToString(), "1500");
}

} // namespace
} // namespace bridgehold
