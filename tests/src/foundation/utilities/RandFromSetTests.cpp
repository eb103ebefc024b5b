/*
 * Checks a random choice whose probabilities act as cumulative thresholds. Entries are kept in
 * ascending order, and a draw takes the first entry whose threshold lies above it, or the last
 * entry if there is none. The statistical tests seed the shared generator and compare the shares
 * of thousands of draws within a tolerance; the others cover order, ties and refused input.
 */
#include "src/foundation/utilities/RandFromSet.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace bridgehold {
namespace {

// A value that was not drawn gets no key, so at() throws for it and count() returns 0.
std::map<char, int> CountDraws(const RandFromSet<char>& set, int draws) {
    std::map<char, int> counts;
    for (int i = 0; i < draws; ++i) {
        ++counts[set.Rand()];
    }
    return counts;
}

TEST(RandFromSet, ProbabilitiesAreCumulativeThresholds) {
    engine::Random::Seed(7);
    RandFromSet<char> set;
    set.Add('C', 1.0f);
    set.Add('A', 0.1f);
    set.Add('B', 0.3f);
    const int draws = 20000;
    // The sorted thresholds are 0.1, 0.3 and 1.0, so the shares are 0.1 for A, 0.3 - 0.1 = 0.2 for
    // B and 1.0 - 0.3 = 0.7 for C.
    const auto counts = CountDraws(set, draws);
    EXPECT_NEAR(counts.at('A') / double(draws), 0.1, 0.02);
    EXPECT_NEAR(counts.at('B') / double(draws), 0.2, 0.02);
    EXPECT_NEAR(counts.at('C') / double(draws), 0.7, 0.02);
}

TEST(RandFromSet, FallsBackToTheLastEntryWhenNoThresholdIsAboveTheDraw) {
    engine::Random::Seed(11);
    RandFromSet<char> single;
    single.Add('X', 0.5f);
    EXPECT_EQ(CountDraws(single, 1000), (std::map<char, int>{{'X', 1000}}));

    // Of entries with equal probability only the first passes the threshold test; the last
    // entry of the list is still reached by the fallback.
    RandFromSet<char> tiedBelowTop;
    tiedBelowTop.Add('A', 0.5f);
    tiedBelowTop.Add('B', 0.5f);
    tiedBelowTop.Add('C', 0.9f);
    const auto counts = CountDraws(tiedBelowTop, 4000);
    EXPECT_EQ(counts.count('B'), 0u);
    // Draws from 0.5 to 0.9 reach C by its threshold and those above by the fallback, so its share
    // is 0.5 and not 0.4.
    EXPECT_NEAR(counts.at('C') / 4000.0, 0.5, 0.04);

    RandFromSet<char> tiedAtTop;
    tiedAtTop.Add('A', 0.5f);
    tiedAtTop.Add('B', 0.5f);
    EXPECT_NEAR(CountDraws(tiedAtTop, 4000).at('B') / 4000.0, 0.5, 0.04);
}

TEST(RandFromSet, SameSeedGivesSameDraws) {
    RandFromSet<int> set;
    set.Add(1, 0.25f);
    set.Add(2, 0.6f);
    set.Add(3, 1.0f);
    auto drawTen = [&set] {
        // Seeding inside the lambda restarts the sequence for both calls; seeded once outside, the
        // second call would continue it.
        engine::Random::Seed(42);
        std::vector<int> drawn;
        for (int i = 0; i < 10; ++i) {
            drawn.push_back(set.Rand());
        }
        return drawn;
    };
    EXPECT_EQ(drawTen(), drawTen());
}

TEST(RandFromSet, KeepsEntriesByAscendingProbabilityAndTiesInArrivalOrder) {
    RandFromSet<std::string> set;
    set.Add("late", 0.9f);
    set.Add("first tie", 0.4f);
    set.Add("early", 0.1f);
    set.Add("second tie", 0.4f);
    EXPECT_EQ(set.ValuesArray(), (std::vector<std::string>{"early", "first tie", "second tie", "late"}));
    EXPECT_TRUE(set.Contains("second tie"));
    EXPECT_FALSE(set.Contains("missing"));
}

TEST(RandFromSet, ZeroProbabilitiesAreIgnoredAndAnEmptySetCannotDraw) {
    RandFromSet<int> set;
    set.Add(1, 0.0f);
    set.Add(2, 0.0f);
    EXPECT_FALSE(set.Initialized());
    EXPECT_FALSE(set.Contains(1));
    // Caught by hand because the message is checked as well as the type.
    try {
        set.Rand();
        FAIL() << "an empty set drew a value";
    } catch (const RandFromSetException& error) {
        EXPECT_STREQ(error.what(), "Not initialized");
    }
    set.Add(3, 0.2f);
    EXPECT_TRUE(set.Initialized());
}

TEST(RandFromSet, RefusesAProbabilityThatIsNotANumber) {
    RandFromSet<int> set;
    // NaN compares false with every number, so it has no place in a sorted list; the set must stay
    // empty after the refusal.
    EXPECT_THROW(set.Add(1, std::nanf("")), RandFromSetException);
    EXPECT_FALSE(set.Initialized());
}

} // namespace
} // namespace bridgehold
