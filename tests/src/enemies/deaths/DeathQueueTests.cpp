/*
 * Follows an enemy's death from the pass that finds it without health, through the queue, to its
 * explosion, its gold and its removal. The simulation pass comes after the frame's updates, so a
 * death queued in one frame is handled in the next, and the tests run separate frames for the two
 * steps. KillAllSystem strikes as soon as it is created, so the queue's effect flags have to be
 * set before that. The waves here start with no enemies, so their count goes negative by one for
 * each death.
 */
#include "src/enemies/KillAllSystem.h"
#include "src/waves/WavesManager.h"
#include "tests/src/enemies/deaths/DeathsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bridgehold::testing {
namespace {

using engine::ecs::Entity;

class DeathQueueTest : public DeathsTest {
protected:
    // The worker count is passed on so that DeathOrderTest can run the same fixture with several
    // workers.
    explicit DeathQueueTest(std::size_t workers = 1) : DeathsTest(workers) {}
};

TEST_F(DeathQueueTest, EnemyKilledInAFrameIsReportedThenAndGoneAtTheStartOfTheNext) {
    const Entity enemy = Enemy({0, 0, 0}, 0);
    Frames(1);
    // Reported in this frame's pass; the queue handles it in the next frame's update.
    EXPECT_EQ(m_deathQueue->DeathQueue().size(), 1u);
    EXPECT_TRUE(m_world.Exists(enemy));
    Frames(1);
    EXPECT_FALSE(m_world.Exists(enemy));
    EXPECT_EQ(m_explosions, std::vector<int>{0});
    Frames(3);
    EXPECT_EQ(m_explosions.size(), 1u) << "a death is reported exactly once";
}

TEST_F(DeathQueueTest, InvincibleEnemyStaysWithAnyHealth) {
    const Entity enemy = Enemy({0, 0, 0}, -5);
    // Health of -5 would otherwise be a death, so this component alone keeps the enemy in the
    // world.
    m_world.Add(enemy, InvincibleComponent{});
    Frames(3);
    EXPECT_TRUE(m_world.Exists(enemy));
    EXPECT_TRUE(m_deathQueue->IsQueueEmpty());
}

TEST_F(DeathQueueTest, OrdinaryDeathsAreHandledAtThreeAFrame) {
    for (int level = 0; level < 4; ++level) {
        Enemy({static_cast<float>(level), 0, 0}, 0, level);
    }
    // The first frame only queues the four deaths; the second handles levels 0, 1 and 2, and level
    // 3 waits for the third.
    Frames(1);
    Frames(1);
    EXPECT_EQ(m_explosions, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(m_payouts, 3);
    EXPECT_FALSE(m_deathQueue->IsQueueEmpty());
    Frames(1);
    EXPECT_EQ(m_explosions, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(m_deathQueue->IsQueueEmpty());
}

TEST_F(DeathQueueTest, ADeathIsCountedOffItsWaveAndItsOverKillTakenBack) {
    auto& waves = m_engine.CreateObject("Waves").AddComponent<WavesManager>();
    waves.HealthOfKilledEnemies = 140;
    Enemy({0, 0, 0}, -40);
    Frames(2);
    EXPECT_EQ(waves.HealthOfKilledEnemies, 100) << "the hits added 140, the enemy had 100 of it";
    EXPECT_EQ(waves.NumberOfEnemies(), -1) << "counted off the wave's enemies";
}

// The wave's count of living enemies is right at the end of every frame, however many die at once
// and however slowly the queue spreads their effects.
TEST_F(DeathQueueTest, DeathsAreCountedOffTheWaveInThePassThatKilledThem) {
    auto& waves = m_engine.CreateObject("Waves").AddComponent<WavesManager>();
    for (int level = 0; level < 4; ++level) {
        Enemy({static_cast<float>(level), 0, 0}, 0, level);
    }
    // These two have full health, so they outlive the first pass and are left for the kill-all: 0
    // - 4 - 2 = -6.
    Enemy({5, 0, 0});
    Enemy({6, 0, 0});
    Frames(1);
    EXPECT_EQ(waves.NumberOfEnemies(), -4) << "four deaths, more than the queue handles in a frame";

    // The four earlier dead are still queued and still in the world at this point, so the kill-all
    // must not count them a second time.
    m_world.CreateSystem<KillAllSystem>();
    EXPECT_EQ(waves.NumberOfEnemies(), -6) << "a kill-all counts its deaths when it strikes";
    Frames(3);
    EXPECT_EQ(waves.NumberOfEnemies(), -6) << "and they are not counted again when reported";
    EXPECT_TRUE(m_deathQueue->IsQueueEmpty());
}

struct KillAllCase {
    bool explosions;
    bool gold;
};

class KillAllTest : public DeathQueueTest, public ::testing::WithParamInterface<KillAllCase> {};

TEST_P(KillAllTest, EndsEveryEnemyInOneFrameWithTheEffectsTheCallerLeftOn) {
    std::vector<Entity> enemies;
    for (int i = 0; i < 5; ++i) {
        enemies.push_back(Enemy({static_cast<float>(i), 0, 0}));
    }
    m_deathQueue->EnemiesExplosions = GetParam().explosions;
    m_deathQueue->EnemiesGiveGold = GetParam().gold;
    m_world.CreateSystem<KillAllSystem>();
    Frames(2);
    for (const Entity enemy : enemies) {
        EXPECT_FALSE(m_world.Exists(enemy));
    }
    // Kill-all deaths skip the three-a-frame limit.
    EXPECT_TRUE(m_deathQueue->IsQueueEmpty());
    EXPECT_EQ(m_explosions.size(), GetParam().explosions ? 5u : 0u);
    EXPECT_EQ(m_payouts, GetParam().gold ? 5 : 0);
    // Both flags are on again afterwards: switching them off lasts for this kill-all only, and
    // later deaths have their effects.
    EXPECT_TRUE(m_deathQueue->EnemiesExplosions);
    EXPECT_TRUE(m_deathQueue->EnemiesGiveGold);
}

INSTANTIATE_TEST_SUITE_P(Flags, KillAllTest,
                         ::testing::Values(KillAllCase{true, true}, KillAllCase{false, false}, KillAllCase{true, false}),
                         [](const ::testing::TestParamInfo<KillAllCase>& flags) {
                             // Test names must be unique and free of spaces and punctuation; the
                             // three cases become ExplosionsAndGold, SilentNoGold and
                             // ExplosionsNoGold.
                             return std::string(flags.param.explosions ? "Explosions" : "Silent") +
                                    (flags.param.gold ? "AndGold" : "NoGold");
                         });

// Reported deaths keep the enumeration order however many workers run the loop.
class DeathOrderTest : public DeathQueueTest, public ::testing::WithParamInterface<std::size_t> {
protected:
    // GetParam is static and its value is set before the fixture is built, so it can be read here
    // although the parameter base is constructed after DeathQueueTest.
    DeathOrderTest() : DeathQueueTest(GetParam()) {}
};

TEST_P(DeathOrderTest, DeathsAreReportedInEnumerationOrder) {
    constexpr int kEnemies = 3000;
    std::vector<int> expected;
    for (int i = 0; i < kEnemies; ++i) {
        const bool dies = i % 3 == 0;
        // The level doubles as the enemy's creation number. One in three dies with health -i, so
        // levels 0, 3 and 6 arrive with health 0, -3 and -6, and 1000 deaths are expected.
        Enemy({0, 0, 0}, dies ? -i : 100, i);
        if (dies) {
            expected.push_back(i);
        }
    }
    // One frame only, because the update of a second one would start taking deaths off the queue.
    Frames(1);
    std::vector<int> reported;
    // The auto variable is a copy, so popping it leaves the component's own queue as it was.
    for (auto queue = m_deathQueue->DeathQueue(); !queue.empty(); queue.pop()) {
        reported.push_back(queue.front().Level);
        // Ties health to level, which shows that both values in an entry came from the same enemy.
        EXPECT_EQ(queue.front().Health.Value, -queue.front().Level);
    }
    EXPECT_EQ(reported, expected);
}

INSTANTIATE_TEST_SUITE_P(Workers, DeathOrderTest, ::testing::Values(std::size_t{1}, std::size_t{4}));

} // namespace
} // namespace bridgehold::testing
