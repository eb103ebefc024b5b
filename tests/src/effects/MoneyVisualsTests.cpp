#include "tests/src/effects/EffectsFixture.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <limits>

namespace bridgehold::testing {
namespace {

using Flights = std::vector<std::size_t>;  // single coins, medium piles, big piles, premium coins

// A crowd of deaths shows as at most three heaps a frame, each standing for up to five deaths.
TEST_F(EffectsTest, DeathsQueuedAtOnceShowAsAFewHeapsAFrame) {
    struct Case {
        int deaths;
        Flights firstFrame;
        Flights secondFrame;
    };
    const Case cases[] = {
        {1, {1, 0, 0, 0}, {1, 0, 0, 0}},
        {3, {0, 1, 0, 0}, {0, 1, 0, 0}},
        {8, {0, 1, 1, 0}, {0, 1, 1, 0}},   // a big heap for five, a medium one for three
        {12, {1, 0, 2, 0}, {2, 0, 2, 0}},  // the third take sees one behind it; the last death comes next frame
    };
    for (const Case& c : cases) {
        for (int death = 0; death < c.deaths; ++death) {
            m_deathQueue->OnEnemyDeathMoneyAdd.Invoke(Position{{static_cast<float>(death), 0, -10}});
        }
        Frames(1);
        EXPECT_EQ(FlyingByPool(), c.firstFrame) << c.deaths << " deaths";
        Frames(1);
        EXPECT_EQ(FlyingByPool(), c.secondFrame) << c.deaths << " deaths";
        EXPECT_EQ(m_money->QueuedDeaths(), 0u);
        Frames(70);
        EXPECT_EQ(FlyingByPool(), (Flights{0, 0, 0, 0})) << "every coin has reached its counter";
    }
}

TEST_F(EffectsTest, ACoinSpeedsUpToItsCounterAndGoesJustBeforeASecond) {
    const glm::vec3 start{-15, 0, -40};
    m_money->SpawnCoin(start);
    const auto* coin = m_money->m_moneyObjectPools[MoneyVisualsManager::SingleCoin].Get();
    const MoneyParticleController& flight = coin->LastSubObject();
    const auto place = [&] { return flight.GetTransform().Position(); };
    const float distance = glm::length(m_money->MoneyFinalPosition() - start);
    ASSERT_GT(distance, 10.0f);
    Frames(30);  // half a second: a quarter of the way
    EXPECT_NEAR(glm::length(place() - start) / distance, 0.25f, 0.02f);
    Frames(28);
    EXPECT_TRUE(flight.Object().ActiveSelf());
    Frames(2);  // progress² passes 0.99 at 0.995 s
    EXPECT_FALSE(flight.Object().ActiveSelf());
    EXPECT_LT(glm::length(place() - m_money->MoneyFinalPosition()), 0.02f * distance);

    // An index past the list shows nothing and does not fail.
    m_money->SpawnMoneyEffect(4, start);
    m_money->SpawnMoneyEffect(-1, start);
    EXPECT_EQ(FlyingByPool(), (Flights{0, 0, 0, 0}));
}

// A reward shows the whole part of its logarithm in coins: 2 and 3 one, 1024 ten; amounts below
// 2 show none, and so do fractions of a coin, whose logarithm is negative.
TEST_F(EffectsTest, ARewardShowerShowsTheLogarithmOfItsAmountInCoins) {
    struct Case {
        double amount;
        int coins;
    };
    const Case cases[] = {{0, 0}, {0.5, 0}, {1e-9, 0}, {-8, 0}, {std::nan(""), 0}, {1, 0},
                          {2, 1}, {3, 1},   {1024, 10}, {1e300, 996}};
    for (const Case& c : cases) {
        EXPECT_EQ(MoneyVisualsManager::ShowerCount(c.amount), c.coins) << c.amount;
    }

    m_money->SpawnRewardInCenter(Gold(0.5), Premium(0));
    Frames(1);
    EXPECT_EQ(FlyingByPool(), (Flights{0, 0, 0, 0})) << "a fraction of a coin shows nothing";

    // Frames of a tenth of a second, each as long as the wait between a shower's ten heaps.
    m_money->SpawnRewardInCenter(Gold(1024), Premium(3));
    EXPECT_EQ(FlyingByPool(), (Flights{0, 1, 0, 1})) << "both showers start at once";
    const MoneyParticleController& token = m_money->m_moneyObjectPools[MoneyVisualsManager::PremiumCoin].Get()->LastSubObject();
    Frames(9, 0.1f);
    EXPECT_EQ(FlyingByPool(), (Flights{0, 10, 0, 1})) << "ten heaps and a token within a second";
    Frames(1, 0.1f);
    EXPECT_EQ(FlyingByPool(), (Flights{0, 9, 0, 0})) << "the first ones have arrived, and no more come";
    EXPECT_LT(glm::length(token.GetTransform().Position() - m_money->PremiumFinalPosition()), 0.01f)
        << "the token went to the premium counter";
    EXPECT_GT(glm::length(m_money->PremiumFinalPosition() - m_money->MoneyFinalPosition()), 10.0f)
        << "which is not the gold counter";
}

} // namespace
} // namespace bridgehold::testing
