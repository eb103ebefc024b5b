/*
 * Checks that damage is collected in a shared queue and applied to health later by
 * DamageQueueSystem, rather than at the moment of a shot. One test lets turrets fill the queue by
 * firing; the others push hits directly and then run frames.
 */
#include "tests/src/combat/targeting/CombatFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace bridgehold::testing {
namespace {

using engine::ecs::Entity;

class DamageQueueTest : public CombatTest {
protected:
    void Queue(Entity target, int damage) { DamageQueue::Instance()->Queue().push({target, damage}); }
};

TEST_F(DamageQueueTest, EveryShotOfAFrameLandsAfterAllAttackersActed) {
    // The first shot alone would bring the enemy to 2: both still fire, and both land.
    const Entity enemy = Enemy({0, 0, 1}, 5);
    // Timer 0 lets both turrets fire without a wait once they have a target. The first frame only
    // gives them one; after the second, 5 - 3 - 3 = -1.
    const Entity first = Turret({0, 0, 0}, {.damage = 3, .timer = 0});
    const Entity second = Turret({1, 0, 0}, {.damage = 3, .timer = 0});
    Frames(1);
    ASSERT_EQ(TargetOf(first), enemy);
    ASSERT_EQ(TargetOf(second), enemy);
    EXPECT_EQ(Health(enemy), 5);
    Frames(1);
    EXPECT_EQ(Health(enemy), -1);
    EXPECT_TRUE(DamageQueue::Instance()->Queue().empty());
}

TEST_F(DamageQueueTest, HitsOnGoneTargetsAreDroppedAndHealthStopsAtTheEndsOfInt) {
    const Entity gone = Enemy({0, 0, 0});
    m_world.Destroy(gone);
    // Unlike the destroyed enemy, this entity exists but was given no health, which is the other
    // way a hit can find nothing to change.
    const Entity healthless = m_world.Create();
    // A hit of 5 would end at min - 3, past the range of int, so it must stop at min. The negative
    // damage below adds health and would likewise end at max + 3.
    const Entity nearlyLowest = Enemy({0, 0, 0}, std::numeric_limits<int>::min() + 2);
    const Entity nearlyHighest = Enemy({0, 0, 0}, std::numeric_limits<int>::max() - 2);
    Queue(gone, 10);
    Queue(healthless, 10);
    Queue(nearlyLowest, 5);
    Queue(nearlyHighest, -5);
    Frames(1);
    EXPECT_EQ(Health(nearlyLowest), std::numeric_limits<int>::min());
    EXPECT_EQ(Health(nearlyHighest), std::numeric_limits<int>::max());
    EXPECT_TRUE(DamageQueue::Instance()->Queue().empty());
}

TEST_F(DamageQueueTest, HitsWaitWhileTheDamageSystemIsOff) {
    const Entity enemy = Enemy({0, 0, 0}, 10);
    // Switching the system off must keep the queued hit, not lose it: health stays 10 for two
    // frames and drops to 6 once the system is on again.
    System<DamageQueueSystem>().SetEnabled(false);
    Queue(enemy, 4);
    Frames(2);
    EXPECT_EQ(Health(enemy), 10);
    System<DamageQueueSystem>().SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Health(enemy), 6);
}

} // namespace
} // namespace bridgehold::testing
