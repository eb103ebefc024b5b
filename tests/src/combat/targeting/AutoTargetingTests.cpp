/*
 * Checks how towers choose a target, how long they keep it and what clears it. Each test places
 * enemies and towers in the world, runs frames so that the targeting systems act, and reads the
 * target and the stored target position back from the components. Long attack timers keep the
 * towers from firing during the few frames a test runs, so damage does not interfere with the
 * choice.
 */
#include "tests/src/combat/targeting/CombatFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace bridgehold::testing {
namespace {

using engine::ecs::Entity;

class AutoTargetingTest : public CombatTest {};

struct NearestCase {
    const char* name;
    std::vector<glm::vec3> enemies;
    float range;
    int expected;  // index into enemies, or -1 for none
};

TEST_F(AutoTargetingTest, IdleTowerTakesTheNearestEnemyStrictlyInsideItsRange) {
    // The distance is measured in all three axes: {0, 4, 4} is about 5.66 away and out of a range
    // of 5, though only 4 away on the ground. In the tie the three enemies are each exactly 4
    // away, so the order of creation decides.
    const std::vector<NearestCase> cases{
        {"nearest of three", {{5, 0, 0}, {0, 0, 2}, {-3, 0, 0}}, 10, 1},
        {"a tie keeps the earlier enemy", {{0, 0, 4}, {4, 0, 0}, {0, 0, -4}}, 10, 0},
        {"the nearest decides even when a farther one is in range", {{0, 0, 3}, {0, 0, 1}}, 2, 1},
        {"exactly at the range is out", {{0, 0, 5}}, 5, -1},
        {"just inside the range is in", {{0, 0, 4.9999f}}, 5, 0},
        {"height counts", {{0, 4, 4}}, 5, -1},
    };
    for (const NearestCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Entity> enemies;
        for (const glm::vec3& position : c.enemies) {
            enemies.push_back(Enemy(position));
        }
        const Entity turret = Turret({0, 0, 0}, {.range = c.range, .timer = 10});
        Frames(1);
        if (c.expected < 0) {
            EXPECT_FALSE(TargetOf(turret));
            // Without a target the stored position stays at zero.
            EXPECT_EQ(m_world.Get<TargetPositionComponent>(turret).Value, glm::vec3(0.0f));
        } else {
            // The enemies were created in the order of c.enemies, so one index finds both the
            // entity and its position.
            EXPECT_EQ(TargetOf(turret), enemies[static_cast<std::size_t>(c.expected)]);
            EXPECT_EQ(m_world.Get<TargetPositionComponent>(turret).Value, c.enemies[static_cast<std::size_t>(c.expected)]);
        }
        // The cases share one world, so a leftover enemy could be chosen in the next case.
        m_world.Destroy(turret);
        for (const Entity enemy : enemies) {
            m_world.Destroy(enemy);
        }
    }
}

TEST_F(AutoTargetingTest, KeepsItsTargetUntilItIsGoneThenTakesTheNextAtOnce) {
    const Entity far = Enemy({0, 0, 8});
    const Entity turret = Turret({0, 0, 0}, {.range = 10, .timer = 100});
    Frames(1);
    ASSERT_EQ(TargetOf(turret), far);

    // Neither a nearer enemy nor the target walking out of range changes the choice.
    const Entity near = Enemy({0, 0, 1});
    // Far outside the range of 10. The stored target position is still {0, 0, 8} afterwards: it is
    // written when the target is chosen and does not follow the enemy.
    m_world.Get<Position>(far).Value = {0, 0, 50};
    Frames(3);
    EXPECT_EQ(TargetOf(turret), far);
    EXPECT_EQ(m_world.Get<TargetPositionComponent>(turret).Value, glm::vec3(0, 0, 8));

    // Dropped early in the frame, so the tower chooses again in the same frame.
    m_world.Destroy(far);
    Frames(1);
    EXPECT_EQ(TargetOf(turret), near);
}

TEST_F(AutoTargetingTest, CarriedTowersAreSkipped) {
    Enemy({0, 0, 1});
    const Entity turret = Turret({0, 0, 0}, {.timer = 100});
    // The enemy is well within reach, so being disabled is the only thing that keeps this tower
    // from aiming.
    m_world.SetEnabled(turret, false);
    Frames(2);
    EXPECT_FALSE(TargetOf(turret));
}

TEST_F(AutoTargetingTest, SwitchingEitherTargetingSystemOnClearsEveryTowerTargetButNotEnemies) {
    const Entity first = Enemy({0, 0, 5});
    const Entity turret = Turret({0, 0, 0}, {.timer = 100});
    const Entity tesla = Tesla({1, 0, 0}, {.timer = 100}, 1, 1);
    Frames(1);
    ASSERT_EQ(TargetOf(turret), first);
    ASSERT_EQ(TargetOf(tesla), first);
    const Entity attacker = Enemy({0, 0, 9});
    // An enemy can hold the same component as a tower, here aimed at the turret. Clearing must
    // tell the two apart, so this target has to survive both switches.
    m_world.Add(attacker, HasTargetComponent{turret});
    // Nearer to both towers than their present target. They would keep the old one if it were not
    // cleared, so a later change to this enemy proves the clearing.
    const Entity nearer = Enemy({0, 0, 1});

    auto& autoTargeting = System<AutoTargetingSystem>();
    auto& manual = System<ManualTargetingSystem>();
    // Both systems are on for a moment, but no frame runs in between, so they never act together.
    manual.SetEnabled(true);
    autoTargeting.SetEnabled(false);
    Frames(1);
    // No camera to aim through: the manual system hands out nothing, but starting it cleared all.
    EXPECT_FALSE(TargetOf(turret));
    EXPECT_FALSE(TargetOf(tesla));
    EXPECT_EQ(TargetOf(attacker), turret);

    manual.SetEnabled(false);
    autoTargeting.SetEnabled(true);
    // One frame is enough to clear the old targets and choose new ones. For the tesla at x = 1 the
    // new enemy is about 1.4 away and the first one about 5.1.
    Frames(1);
    EXPECT_EQ(TargetOf(turret), nearer);
    EXPECT_EQ(TargetOf(tesla), nearer);
    EXPECT_EQ(TargetOf(attacker), turret);
}

} // namespace
} // namespace bridgehold::testing
