/*
 * Checks the rhythm of turret shots, the timer's dependence on a target and the event for hitting
 * a boss. Shots are seen through the enemy's health after a frame, since shooting and the damage
 * queue run in the same update. The timing tests leave the choice of target to automatic
 * targeting, and the boss test assigns targets itself.
 */
#include "tests/src/combat/targeting/CombatFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace bridgehold::testing {
namespace {

using engine::ecs::Entity;

class TurretShootingTest : public CombatTest {
protected:
    // Frames in which the enemy lost health.
    std::vector<int> ShotFrames(Entity enemy, int frames, float seconds) {
        // Frames are numbered from 0 at the call, and several hits in one frame count as one
        // entry.
        std::vector<int> shots;
        for (int frame = 0; frame < frames; ++frame) {
            const int before = Health(enemy);
            Frames(1, seconds);
            if (Health(enemy) != before) {
                shots.push_back(frame);
            }
        }
        return shots;
    }
};

TEST_F(TurretShootingTest, ShotsLieTheReloadPlusTheFiringFrameApart) {
    // Frame 0 chooses the target; the ready turret fires as soon as it holds it.
    const Entity enemy = Enemy({0, 0, 1});
    Turret({0, 0, 0}, {.reload = 1.0f, .timer = 0});
    // After the shot in frame 1, four frames of 0.25 use up the reload of 1.0 and the next one
    // fires, so shots are five frames apart: 1, 6, 11, 16.
    EXPECT_EQ(ShotFrames(enemy, 17, 0.25f), (std::vector<int>{1, 6, 11, 16}));
}

TEST_F(TurretShootingTest, TimerRunsOnlyWhileTheTurretHasATarget) {
    const Entity turret = Turret({0, 0, 0}, {.reload = 1.0f, .timer = 0.5f});
    Frames(5);
    // Unlike a tesla's, this timer stands still without a target.
    EXPECT_FLOAT_EQ(m_world.Get<AttackTimerStateComponent>(turret).Value, 0.5f);

    // Chosen in this frame, the target lands at its end: the timer starts in the next one.
    const Entity enemy = Enemy({0, 0, 1});
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(m_world.Get<AttackTimerStateComponent>(turret).Value, 0.5f);
    ASSERT_EQ(TargetOf(turret), enemy);
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(m_world.Get<AttackTimerStateComponent>(turret).Value, 0.4f);
}

TEST_F(TurretShootingTest, BossHitIsRaisedOncePerTurretThatHitABoss) {
    System<AutoTargetingSystem>().SetEnabled(false);
    const Entity boss = Enemy({0, 0, 3});
    m_world.Add(boss, BossEntity{});
    const Entity ordinary = Enemy({9, 0, 9});
    // Two turrets hold the boss and one the ordinary enemy, so two events are expected from three
    // shots.
    for (const Entity target : {boss, boss, ordinary}) {
        m_world.Add(Turret({0, 0, 0}, {.timer = 0}), HasTargetComponent{target});
    }
    std::vector<glm::vec3> hits;
    const engine::Subscription hitting = System<TurretShootingSystem>().OnBossHit.Subscribe([&](glm::vec3 position) { hits.push_back(position); });
    Frames(1);
    // The event carries the position of the boss, not that of the turret at the origin.
    EXPECT_EQ(hits, (std::vector<glm::vec3>{{0, 0, 3}, {0, 0, 3}}));
    // The ordinary enemy lost 1 of its 1000 health, so its turret did fire and merely raised no
    // event.
    EXPECT_EQ(Health(ordinary), 999);
}

} // namespace
} // namespace bridgehold::testing
