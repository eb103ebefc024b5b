/*
 * Checks that a Wave built from a row name holds that row's values and groups, that its sums
 * follow from the groups, and that unreadable rows throw.
 */
#include "src/waves/Wave.h"

#include "src/foundation/content/ContentExceptions.h"
#include "tests/src/waves/WavesFixture.h"

#include <gtest/gtest.h>

namespace bridgehold {
namespace {

using WaveTest = testing::WavesTest;

// Empty and negative groups stay in the list as read; leaving them out is the queue's work.
TEST_F(WaveTest, ARowIsReadWithItsGroupsInListedOrder) {
    const Wave wave("3");
    EXPECT_EQ(wave.Id, 4);
    EXPECT_EQ(wave.IdPrestige, 1);
    EXPECT_EQ(wave.WinPrize, Premium(7));
    EXPECT_FLOAT_EQ(wave.TimeDuration, 1.0f);
    EXPECT_FALSE(wave.RespectTheOrder);
    EXPECT_EQ(wave.EnemiesGroups, (std::vector<EnemiesGroup>{{1, 1}}));

    const Wave ordered("ordered");
    EXPECT_TRUE(ordered.RespectTheOrder);
    EXPECT_EQ(ordered.EnemiesGroups,
              (std::vector<EnemiesGroup>{{1, 2}, {2, 1}, {0, 0}, {0, -3}, {0, 1}}));
    EXPECT_EQ(ordered.WinPrize, Premium(0)) << "a negative prize pays nothing rather than wrapping";
}

TEST_F(WaveTest, SumsCountEveryGroupNegativeOnesIncluded) {
    struct Case {
        const char* row;
        int enemies;
        int health;
        float frequency;
    };
    // "ordered": 2 + 1 + 0 - 3 + 1 enemies; 2 x 100 + 1000 - 3 x 10 + 10 health over 10 s.
    // "tough": 3 x 10^9 health wraps in 32 bits.
    const Case cases[] = {{"0", 2, 20, 1.0f}, {"ordered", 1, 1180, 0.1f}, {"tough", 3, -1294967296, 0.3f}};
    for (const Case& c : cases) {
        const Wave wave(c.row);
        EXPECT_EQ(wave.GetSumOfEnemies(), c.enemies) << c.row;
        EXPECT_EQ(wave.GetHpSum(), c.health) << c.row;
        EXPECT_FLOAT_EQ(wave.GetFrequency(), c.frequency) << c.row;
    }
}

TEST_F(WaveTest, BadRowsAreReportedAsContentErrors) {
    // Row 2 is absent and the constructor itself does not fall back to another row. The group in
    // "broken" has an Id but no Num.
    EXPECT_THROW(Wave("2"), ContentLookupException);
    EXPECT_THROW(Wave("broken"), WrongDataTypeException);
}

} // namespace
} // namespace bridgehold
