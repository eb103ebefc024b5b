/*
 * Checks the reward curve of PrestigeLevel on both sides of its two thresholds.
 */
#include "src/prestige/PrestigeLevel.h"

#include <gtest/gtest.h>

namespace bridgehold::testing {
namespace {

TEST(PrestigeRewardTest, NothingBelowTheFirstThresholdThenLinearUpToTheFinalOneAndFlatPastIt) {
    const PrestigeLevel level(0, 30, 45, Premium(120u), 2.5f);
    struct Case {
        int wave;
        std::uint32_t reward;
    };
    // Between the thresholds the reward runs from 120 to 120 * 2.5 = 300: wave 37 is 7 of 15 waves
    // along, so 120 + 180 * 7 / 15 = 204.
    for (const Case c : {Case{0, 0}, Case{29, 0}, Case{30, 120}, Case{37, 204}, Case{45, 300}, Case{1000000, 300}}) {
        EXPECT_EQ(level.GetReward(c.wave).Value(), c.reward) << "wave " << c.wave;
    }
}

TEST(PrestigeRewardTest, ATruncatedRewardAndOneWhoseThresholdsMeetAreFullAtOnce) {
    EXPECT_EQ(PrestigeLevel(0, 10, 13, Premium(10u), 1.5f).GetReward(11).Value(), 11u) << "11.66 truncated";
    // A span of 0 waves leaves nothing to divide by.
    EXPECT_EQ(PrestigeLevel(0, 10, 10, Premium(10u), 3.0f).GetReward(10).Value(), 30u);
}

} // namespace
} // namespace bridgehold::testing
