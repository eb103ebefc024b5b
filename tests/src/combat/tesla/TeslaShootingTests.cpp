/*
 * Checks whom a tesla's discharge strikes, when it happens and what it costs the enemies. Each
 * test places enemies, gives the tesla a target itself and runs frames; the handler subscribed in
 * SetUp records the chain positions, while health shows the damage that went through the queue.
 * The chain starts at the held target and goes on from the enemy struck last.
 */
#include "tests/src/combat/targeting/CombatFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace bridgehold::testing {
namespace {

using engine::ecs::Entity;

class TeslaShootingTest : public CombatTest {
protected:
    struct Discharge {
        int parentId;
        std::vector<glm::vec3> positions;
    };

    // Targets are handed out by the tests themselves.
    void SetUp() override {
        // Automatic targeting would otherwise hand out targets of its own and change where a chain
        // begins.
        System<AutoTargetingSystem>().SetEnabled(false);
        m_discharging = System<TeslaShootingSystem>().OnTeslaAttack.Subscribe(
            [this](int parentId, const std::vector<glm::vec3>& positions) { m_discharges.push_back({parentId, positions}); });
    }

    std::vector<Discharge> m_discharges;
    engine::Subscription m_discharging;
};

struct ChainCase {
    const char* name;
    std::vector<glm::vec3> enemies;  // the first is the target
    int count;
    float jump;
    std::vector<int> chain;  // indices into enemies, in chain order
};

TEST_F(TeslaShootingTest, ChainJumpsToTheFirstUnhitEnemyWithinReachUpToTheCount) {
    // In the double-back case the chain starts at x = 5, where the enemy at 0 is 5 away and out of
    // the 4.5 reach, so it takes the one at 4. From there 0 is 4 away and is struck; 9 is then too
    // far, and the chain ends at three of four. In the three-dimensional case the distance is
    // about 1.414, beyond 1.4, though the ground distance is just 1. The negative range must fail
    // even at distance 0, which a comparison of squares alone would miss.
    const std::vector<ChainCase> cases{
        {"a count of one hits the target only", {{0, 0, 0}, {0.5f, 0, 0}}, 1, 5, {0}},
        {"the jump range is inclusive", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 3, 1.0f, {0, 1, 2}},
        {"a shorter range stops at the target", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 3, 0.99f, {0}},
        {"the earlier enemy wins over the nearer", {{0, 0, 0}, {0, 0, 2}, {0, 0, 0.5f}}, 2, 3, {0, 1}},
        {"an enemy is hit once however often it is the only one in reach", {{0, 0, 0}, {0.5f, 0, 0}}, 6, 1, {0, 1}},
        {"the chain may double back", {{5, 0, 0}, {0, 0, 0}, {4, 0, 0}, {9, 0, 0}}, 4, 4.5f, {0, 2, 1}},
        {"jumps are measured in three dimensions", {{0, 0, 0}, {0, 1, 1}}, 2, 1.4f, {0}},
        {"a negative range reaches no one", {{0, 0, 0}, {0, 0, 0}}, 2, -1, {0}},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Entity> enemies;
        for (const glm::vec3& position : c.enemies) {
            enemies.push_back(Enemy(position, 100));
        }
        // Far outside its range: a held target is struck wherever it is.
        const Entity tesla = Tesla({50, 0, 50}, {.damage = 7, .range = 1, .reload = 2, .timer = 0}, c.count, c.jump, 3);
        m_world.Add(tesla, HasTargetComponent{enemies[0]});
        // Discharges of the previous case must not count towards this one.
        m_discharges.clear();
        Frames(1);

        std::vector<glm::vec3> expected;
        for (const int index : c.chain) {
            expected.push_back(c.enemies[static_cast<std::size_t>(index)]);
        }
        ASSERT_EQ(m_discharges.size(), 1u);
        EXPECT_EQ(m_discharges[0].parentId, 3);
        EXPECT_EQ(m_discharges[0].positions, expected);
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            const bool hit = std::find(c.chain.begin(), c.chain.end(), static_cast<int>(i)) != c.chain.end();
            // One hit leaves 100 - 7 = 93, so the exact value also rules out a second hit on the
            // same enemy.
            EXPECT_EQ(Health(enemies[i]), hit ? 93 : 100) << "enemy " << i;
        }
        // After firing, the timer holds the full reload, with none of the frame's time taken off.
        EXPECT_FLOAT_EQ(m_world.Get<AttackTimerStateComponent>(tesla).Value, 2.0f);
        m_world.Destroy(tesla);
        // Enemies left over would be within reach of the next case's chain.
        for (const Entity enemy : enemies) {
            m_world.Destroy(enemy);
        }
    }
}

TEST_F(TeslaShootingTest, TimerRunsWithoutATargetSoTheFirstTargetIsStruckAtOnce) {
    const Entity tesla = Tesla({0, 0, 0}, {.range = 10, .timer = 0.1f}, 1, 1);
    Frames(2, 0.25f);
    // Two frames of 0.25 take 0.1 down to -0.4: the timer is not stopped at zero while the tesla
    // waits for a target.
    EXPECT_FLOAT_EQ(m_world.Get<AttackTimerStateComponent>(tesla).Value, -0.4f);
    EXPECT_TRUE(m_discharges.empty());

    const Entity enemy = Enemy({0, 0, 1}, 10);
    m_world.Add(tesla, HasTargetComponent{enemy});
    Frames(1, 0.25f);
    EXPECT_EQ(m_discharges.size(), 1u);
    EXPECT_EQ(Health(enemy), 9);
}

TEST_F(TeslaShootingTest, TeslasDischargingTogetherChooseTheirChainsIndependently) {
    const Entity a = Enemy({0, 0, 0}, 100);
    const Entity b = Enemy({1, 0, 0}, 100);
    for (int key = 0; key < 2; ++key) {
        // Both teslas start at the same enemy and may strike two, so each must reach both: 100 - 2
        // * 5 = 90. An enemy struck by one tesla stays open to the other in the same frame.
        m_world.Add(Tesla({0, 0, 0}, {.damage = 5, .timer = 0}, 2, 2, key), HasTargetComponent{a});
    }
    Frames(1);
    ASSERT_EQ(m_discharges.size(), 2u);
    EXPECT_EQ(Health(a), 90);
    EXPECT_EQ(Health(b), 90);
}

} // namespace
} // namespace bridgehold::testing
