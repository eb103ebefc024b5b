/*
 * Checks the weighted draw behind crate types and levels with scripted numbers in place of random
 * ones. A draw walks the list from its end, compares one number per visited entry with that
 * entry's current chance, and changes the chances in place: the winner returns to its base and the
 * other entries taking part grow. The tests therefore check both the drawn value and the list
 * afterwards.
 */
#include "src/crates/CrateDraw.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace bridgehold {
namespace {

// Hands out the given numbers in turn, then 1 for ever (a number no chance below 1 takes).
CrateDraw::Uniform Numbers(std::vector<float> numbers) {
    // The lambda keeps its own copy of the numbers and is mutable because its position must
    // advance from call to call.
    return [numbers, next = std::size_t{0}]() mutable { return next < numbers.size() ? numbers[next++] : 1.0f; };
}

std::vector<float> Chances(const std::vector<DrawData>& list) {
    std::vector<float> chances;
    for (const DrawData& entry : list) {
        chances.push_back(entry.CurrentChance);
    }
    return chances;
}

TEST(CrateDraw, TheLastEntryIsTriedFirstAndEveryEntryPassedOverGrows) {
    std::vector<DrawData> types{{7, 1.0f, 1.0f, 0.1f, 0}, {8, 0.5f, 0.5f, 0.1f, 0}};
    // Entry 8 is tried first and loses, 0.5 against 0.7; entry 7 then wins with 1.0 against 0.9.
    EXPECT_EQ(CrateDraw::RandType(types, Numbers({0.7f, 0.9f})), 7);
    EXPECT_FLOAT_EQ(types[1].CurrentChance, 0.6f) << "it lost";
    EXPECT_FLOAT_EQ(types[0].CurrentChance, 1.0f) << "the winner falls back to its base";

    std::vector<DrawData> three{
        {1, 0.25f, 0.25f, 0.125f, 0}, {2, 0.25f, 0.5f, 0.125f, 0}, {3, 0.25f, 0.25f, 0.125f, 0}};
    // Entry 3 loses with 0.25 against 0.9 and entry 2 wins with 0.5 against 0.4, falling back to
    // 0.25. Steps of 0.125 are exact in binary, which allows the plain comparison of floats below.
    EXPECT_EQ(CrateDraw::RandType(three, Numbers({0.9f, 0.4f, 0.0f})), 2);
    EXPECT_EQ(Chances(three), (std::vector<float>{0.375f, 0.25f, 0.375f}))
        << "the entry after the winner grows too, though its number would have won";
}

TEST(CrateDraw, OnlyLevelsUnlockedAtTheWaveTakePartAndTheTierBonusWidensEveryChance) {
    struct Case {
        const char* what;
        int wave;
        float tierChance;
        std::vector<float> numbers;
        int drawn;
        std::vector<float> chancesAfter;
    };
    const std::vector<DrawData> levels{
        {0, 0.5f, 0.5f, 0.125f, 1}, {1, 0.875f, 0.875f, 0.125f, 3}, {2, 1.0f, 1.0f, 0.125f, 10}};
    // In the first case level 1 loses, 0.875 against 0.95, and grows to 1.0, then level 0 wins;
    // locked level 2 does not change. The tier bonus counts for the comparison alone: after
    // winning with 1.125, level 1 goes back to 0.875.
    const std::vector<Case> cases{
        {"level 2 waits for wave 10", 9, 0, {0.95f, 0.25f}, 0, {0.5f, 1.0f, 1.0f}},
        {"from wave 10 it takes part", 10, 0, {0.25f}, 2, {0.625f, 1.0f, 1.0f}},
        {"0.875 + 0.25 wins even with r = 1", 9, 0.25f, {1.0f}, 1, {0.625f, 0.875f, 1.0f}},
        {"at wave 0 the first level draws though it unlocks after wave 1", 0, 0, {0.25f}, 0, {0.5f, 0.875f, 1.0f}},
    };
    for (const Case& c : cases) {
        // The draw changes its list, so each case works on a fresh copy.
        std::vector<DrawData> list = levels;
        EXPECT_EQ(CrateDraw::RandLevel(list, c.wave, c.tierChance, Numbers(c.numbers)), c.drawn) << c.what;
        EXPECT_EQ(Chances(list), c.chancesAfter) << c.what;
    }
}

TEST(CrateDraw, AListWhereNothingCanWinEndsWithItsFirstEntry) {
    // Chances and growth are all zero, so no number of passes could produce a winner.
    std::vector<DrawData> hopeless{{4, 0, 0, 0, 0}, {5, 0, 0, 0, 0}};
    int numbersDrawn = 0;
    const CrateDraw::Uniform ones = [&] {
        ++numbersDrawn;
        return 1.0f;
    };
    EXPECT_EQ(CrateDraw::RandType(hopeless, ones), 4);
    EXPECT_EQ(numbersDrawn, 2 * CrateDraw::MaxPasses) << "a bounded number of passes, one number per visit";

    std::vector<DrawData> empty;
    // An empty list gives 0, which a caller cannot tell from an entry whose value is 0.
    EXPECT_EQ(CrateDraw::RandType(empty, ones), 0);
    EXPECT_EQ(CrateDraw::RandLevel(empty, 5, 0, ones), 0);
}

} // namespace
} // namespace bridgehold
