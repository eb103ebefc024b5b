/*
 * Checks four small helpers: stepping through an enum's values, appending an item unless it is
 * present, adding up the absolute components of a 2D vector, and a counter that may go negative.
 */
#include "src/foundation/utilities/Counter.h"
#include "src/foundation/utilities/Extensions.h"
#include "src/foundation/utilities/Norms.h"

#include <gtest/gtest.h>

#include <array>

namespace bridgehold {
namespace {

// Shaped like the tower types: a gap in the numbers and members not declared in numeric order.
enum class Kind { Wall = 0, Tesla = 4, Turret = 1, Mortar = 2 };
// The unnamed parameter serves only to select the overload by enum type.
constexpr std::array<Kind, 4> DeclaredValues(Kind) { return {Kind::Wall, Kind::Tesla, Kind::Turret, Kind::Mortar}; }

TEST(Extensions, NextCyclesThroughDeclaredValuesInNumericOrder) {
    struct Case {
        Kind from;
        Kind next;
    };
    // From 4, the highest number, the step wraps to 0. The undeclared value 3 goes to 4, the next
    // declared number above it.
    for (const Case& c : {Case{Kind::Wall, Kind::Turret}, Case{Kind::Turret, Kind::Mortar},
                          Case{Kind::Mortar, Kind::Tesla}, Case{Kind::Tesla, Kind::Wall},
                          Case{static_cast<Kind>(3), Kind::Tesla}}) {
        EXPECT_EQ(Extensions::Next(c.from), c.next) << static_cast<int>(c.from);
    }
}

TEST(Extensions, AddIfNotContainsAppendsOnlyNewItems) {
    std::vector<int> list{1, 2};
    EXPECT_TRUE(Extensions::AddIfNotContains(list, 3));
    EXPECT_FALSE(Extensions::AddIfNotContains(list, 1));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
}

TEST(Norms, Taxi2DAddsAbsoluteComponents) {
    // The sign is dropped before adding: 3 + 4.5 = 7.5.
    EXPECT_FLOAT_EQ(Norms::Taxi2D({3.0f, -4.5f}), 7.5f);
    EXPECT_FLOAT_EQ(Norms::Taxi2D({-1.0f, 0.0f}), 1.0f);
}

TEST(Counter, CountsUpAndDownPastZeroAndResets) {
    Counter counter;
    EXPECT_EQ(counter.Increese(), 1);
    EXPECT_EQ(counter.Increese(), 2);
    EXPECT_EQ(counter.Decreese(), 1);
    EXPECT_EQ(counter.Decreese(), 0);
    // The counter is not held at zero.
    EXPECT_EQ(counter.Decreese(), -1);
    counter.SetZero();
    EXPECT_EQ(counter.Value(), 0);
}

} // namespace
} // namespace bridgehold
