/*
 * Runs the systems that swap sides, move enemies and hand out targets in frames of a quarter
 * second, and checks positions and components after a known number of frames. An enemy picks a
 * goal, keeps it until its timer has run out, and walks towards it over the lane squares, stepping
 * aside when the square ahead is taken. Once the goal is within reach it receives a target
 * component. Some tests switch the move system off to look at reach or sides alone, and others
 * call the controller without running a frame.
 */
#include "src/enemies/EnemiesMoveSystem.h"

#include "src/enemies/EnemiesController.h"
#include "src/enemies/EnemiesTargetingSystem.h"
#include "src/enemies/EvennessSystem.h"
#include "src/enemies/KillAllSystem.h"
#include "tests/src/enemies/EnemiesFixture.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace bridgehold {
namespace {

// Level 0 walks at 6 units a second and reaches 5 units; frames of 0.25 s make steps of 1.5.
constexpr float Dt = 0.25f;

std::vector<testing::EnemyKindRow> WalkingKinds() {
    std::vector<testing::EnemyKindRow> kinds = testing::PlainKinds();
    kinds[0].speed = 6;
    return kinds;
}

class EnemiesMoveTest : public testing::EnemiesTest {
protected:
    // The fixture has switched the frame order's systems off, and AddSystem switches these back on
    // in place. A system found there keeps its position, so the order of these calls does not
    // decide the order of running.
    EnemiesMoveTest() : EnemiesTest(WalkingKinds()) {
        AddSystem<EvennessSystem>();
        AddSystem<EnemiesMoveSystem>();
        AddSystem<EnemiesTargetingSystem>();
    }

    void Step(int frames = 1) { Frames(frames, Dt); }
    // The second component is the world's z, not its height: the crate spawn point {0, 0, 12}
    // becomes (0, 12).
    glm::vec2 Ground(engine::ecs::Entity enemy) { return EnemiesController::GetFloat2(Get<Position>(enemy).Value); }
};

TEST(EnemiesController, ABlockedEnemyStepsAsideAtRightAnglesAtThirtyPercent) {
    // The direction is (0.6, 0.8), so the side steps are (−0.24, 0.18) and (0.24, −0.18).
    const glm::vec2 d = glm::normalize(glm::vec2(3, 4));
    EXPECT_EQ(EnemiesController::GetSidePosition(d, true), 0.3f * glm::vec2(-d.y, d.x));
    EXPECT_EQ(EnemiesController::GetSidePosition(d, false), 0.3f * glm::vec2(d.y, -d.x));
}

TEST_F(EnemiesMoveTest, WithNoTowerEnemiesHeadForTheCrateSpawnPoint) {
    const engine::ecs::Entity enemy = Spawn(0, {0.5f, 0, -20});
    Step();
    const EnemiesMoveComponent& move = Get<EnemiesMoveComponent>(enemy);
    EXPECT_EQ(move.TargetPosition, EnemiesController::GetFloat2(CratePosition));
    EXPECT_TRUE(move.TargetEntity.IsNull());
    // The choice and the first countdown fall in the same frame, so 1.25 s are left after it.
    EXPECT_FLOAT_EQ(move.Timer, EnemiesMoveSystem::ChoiceTimer - Dt);
    EXPECT_EQ(Get<Position>(enemy).Value.y, EnemiesMoveSystem::WalkingHeight);
}

TEST_F(EnemiesMoveTest, FarFromTheGoalEnemiesWalkStraightAndCloseInOnlyWithinThirtyUnits) {
    TowerAt({6, 0, 0});
    const engine::ecs::Entity far = Spawn(0, {-4, 0, -50});
    const engine::ecs::Entity near = Spawn(0, {-4, 0, -20});
    Step();
    EXPECT_EQ(Ground(far), glm::vec2(-4, -50 + 1.5f)) << "straight along the bridge";

    // The aim point lies a quarter of the way from the enemy's x to the tower's, at the tower's z.
    const glm::vec2 aim{(6 + 3 * -4.0f) / 4, 0};
    // The aim is x −1.5, z 0, so the direction is (2.5, 20) with a length of about 20.16. A step
    // of 1.5 then moves the enemy by about 0.19 in x and 1.49 in z.
    const glm::vec2 expected = glm::vec2(-4, -20) + 1.5f * glm::normalize(aim - glm::vec2(-4, -20));
    EXPECT_NEAR(Ground(near).x, expected.x, 1e-4f);
    EXPECT_NEAR(Ground(near).y, expected.y, 1e-4f);
}

TEST_F(EnemiesMoveTest, TheGoalIsChosenAgainEveryOneAndAHalfSeconds) {
    const engine::ecs::Entity enemy = Spawn(0, {0.5f, 0, -59});
    Step();  // chooses the crate spawn point
    // The tower appears only after the first choice, so the enemy cannot head for it before it
    // chooses again.
    const Tower& tower = TowerAt({0, 0, 0});
    // The 1.5 s run out in the sixth frame after the choice; the frame after, it chooses again.
    Step(6);
    EXPECT_TRUE(Get<EnemiesMoveComponent>(enemy).TargetEntity.IsNull()) << "the old goal";
    // The timer stood at 1.25 after the first step and reaches exactly 0 five frames later. Zero
    // does not yet trigger a choice; the timer has to be below it when a frame begins.
    EXPECT_FLOAT_EQ(Get<EnemiesMoveComponent>(enemy).Timer, -Dt);
    Step();
    EXPECT_EQ(Get<EnemiesMoveComponent>(enemy).TargetEntity, tower.GetChildEntity());
    EXPECT_EQ(Get<EnemiesMoveComponent>(enemy).TargetPosition, glm::vec2(0, 0));
    EXPECT_FLOAT_EQ(Get<EnemiesMoveComponent>(enemy).Timer, EnemiesMoveSystem::ChoiceTimer - Dt);
}

TEST_F(EnemiesMoveTest, ABlockedEnemyStepsAsideToItsSideAndWaitsWhenBothAreTaken) {
    // Walking along +z into a taken square: the left step (evenness true) goes to −x.
    const engine::ecs::Entity enemy = Spawn(0, {0.5f, 0, -50.4f});
    // Set by hand so that the expected side does not depend on the one the enemy was created with.
    Get<EvennessCompontent>(enemy).Value = true;
    ASSERT_TRUE(m_lanes->MoveIfPossible({0.5f, -47.5f}, {0.5f, -48.5f}));  // someone ahead, at z −49
    // A full step would end at z −48.9, inside the taken square from −49 to −48. The side step is
    // 0.3 × 1.5 = 0.45, which leaves the enemy at x 0.05, still in its own column.
    Step();
    EXPECT_NEAR(Ground(enemy).x, 0.5f - 0.3f * 1.5f, 1e-5f);
    EXPECT_NEAR(Ground(enemy).y, -50.4f, 1e-5f);

    // Now take its side square too: the enemy waits.
    ASSERT_TRUE(m_lanes->MoveIfPossible({-0.5f, -60.5f}, {-0.5f, -50.5f}));
    const glm::vec2 before = Ground(enemy);
    // The way ahead is still taken, and another side step would lead from x 0.05 to −0.4, into the
    // square just occupied.
    Step();
    EXPECT_EQ(Ground(enemy), before);
}

TEST_F(EnemiesMoveTest, AnEnemyOnItsAimPointStaysWhereItIs) {
    // The way to the goal has length zero here, and normalizing it would give NaN. The exact
    // comparison below would catch that, since NaN equals nothing.
    const engine::ecs::Entity enemy = Spawn(0, {0, 0, 12});  // on the crate spawn point
    Step(3);
    EXPECT_EQ(Ground(enemy), glm::vec2(0, 12));
}

TEST_F(EnemiesMoveTest, AnEnemyGetsItsTargetOnlyStrictlyWithinItsReach) {
    const Tower& tower = TowerAt({0, 0, 0});
    struct Case {
        glm::vec2 position;
        bool inReach;
    };
    // Reach 5, taxicab: |dx| + |dz|. The move system is off, so nobody walks.
    World().GetSystem<EnemiesMoveSystem>().SetEnabled(false);
    std::vector<std::pair<engine::ecs::Entity, bool>> enemies;
    // The sums are 4.9, 5, 4.99 and 6. The second shows that a distance equal to the reach is not
    // enough, and the last that the straight line does not count: it is only about 4.24 long.
    for (const Case c : {Case{{-2, -2.9f}, true}, Case{{-2, -3}, false}, Case{{0, -4.99f}, true},
                         Case{{3, -3}, false}}) {
        const engine::ecs::Entity enemy = Spawn(0, {c.position.x, 0, c.position.y});
        Get<EnemiesMoveComponent>(enemy).TargetEntity = tower.GetChildEntity();
        Get<EnemiesMoveComponent>(enemy).TargetPosition = {0, 0};
        enemies.emplace_back(enemy, c.inReach);
    }
    Step();
    for (const auto& [enemy, inReach] : enemies) {
        ASSERT_EQ(World().Has<HasTargetComponent>(enemy), inReach) << "enemy " << enemy.Index;
        if (inReach) {
            EXPECT_EQ(Get<HasTargetComponent>(enemy).Target, tower.GetChildEntity());
        }
    }
}

TEST_F(EnemiesMoveTest, AnEnemyWalksUpToItsTowerAndTakesItAsTargetInFrontOfItsBlock) {
    const Tower& tower = TowerAt({0, 0, 0});
    const engine::ecs::Entity enemy = Spawn(0, {0.5f, 0, -20});
    // The limit ends the loop if no target ever comes. Forty frames cover up to 60 units, while
    // the enemy needs only about 15.
    for (int frame = 0; frame < 40 && !World().Has<HasTargetComponent>(enemy); ++frame) {
        Step();
    }
    ASSERT_TRUE(World().Has<HasTargetComponent>(enemy));
    EXPECT_EQ(Get<HasTargetComponent>(enemy).Target, tower.GetChildEntity());
    const glm::vec2 at = Ground(enemy);
    EXPECT_LT(at.y, -3) << "the tower's block starts 3 squares in front of it";
    EXPECT_LT(std::abs(at.x) + std::abs(at.y), 5.0f);
}

TEST_F(EnemiesMoveTest, MovingEnemiesForwardSendsEveryEnemyToTheBackOfTheGrid) {
    const Tower& tower = TowerAt({0, 0, 0});
    const engine::ecs::Entity enemy = Spawn(0, {0.5f, 0, -20});
    // No frame has run yet, so the goal was already chosen when the enemy was created.
    ASSERT_EQ(Get<EnemiesMoveComponent>(enemy).TargetEntity, tower.GetChildEntity());
    EnemiesController::MoveEnemiesForward();
    const EnemiesMoveComponent& move = Get<EnemiesMoveComponent>(enemy);
    EXPECT_TRUE(move.TargetEntity.IsNull());
    // This is longer than the usual 1.5 s, so the tower, which still stands, is not chosen again
    // until the longer wait has run out.
    EXPECT_FLOAT_EQ(move.Timer, 2);
    EXPECT_EQ(move.TargetPosition, EnemiesController::GetFloat2(CratePosition));
}

TEST_F(EnemiesMoveTest, KillingAllGivesEveryEnemyTheKillAllHealth) {
    const engine::ecs::Entity a = Spawn(0, {});
    const engine::ecs::Entity b = Spawn(9, {});
    // No frame follows, so the code must be written by this call itself, to a plain enemy and a
    // bomber alike.
    EnemiesController::KillAll();
    EXPECT_EQ(Get<HealthComponent>(a).Value, KillAllSystem::KillAllCode);
    EXPECT_EQ(Get<HealthComponent>(b).Value, KillAllSystem::KillAllCode);
}

TEST_F(EnemiesMoveTest, EveryFourSecondsOneEighthOfTheEnemiesSwapSides) {
    std::vector<engine::ecs::Entity> enemies;
    for (int i = 0; i < 17; ++i) {
        enemies.push_back(Spawn(0, {0, 0, -59}));
    }
    ASSERT_TRUE(std::any_of(enemies.begin(), enemies.end(), [](engine::ecs::Entity e) { return e.Index == 8; }))
        << "index 8 swaps only on the eighth swap";
    World().GetSystem<EnemiesMoveSystem>().SetEnabled(false);
    std::vector<bool> sides;
    for (const engine::ecs::Entity enemy : enemies) {
        sides.push_back(Get<EvennessCompontent>(enemy).Value);
    }
    // Sixteen frames of 0.25 s bring the timer to exactly 0, and a swap needs one frame more.
    Step(16);
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        ASSERT_EQ(Get<EvennessCompontent>(enemies[i]).Value, sides[i]) << "4 s have not yet run out";
    }
    for (int swap = 1; swap <= 8; ++swap) {
        // The timer starts again at 4 in the frame of a swap, so each swap comes one frame past 4 s.
        Step(swap == 1 ? 1 : 17);
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            // Index 7 swaps first, index 6 second and index 8 last. Eight swaps in a row cover
            // each remainder once, so every enemy changes sides exactly once by the end.
            const bool swaps = (enemies[i].Index + swap) % 8 == 0;
            if (swaps) {
                // The expected sides carry over from swap to swap, so an enemy that flips out of
                // turn is noticed at once.
                sides[i] = !sides[i];
            }
            ASSERT_EQ(Get<EvennessCompontent>(enemies[i]).Value, sides[i])
                << "swap " << swap << ", index " << enemies[i].Index;
        }
    }
}

} // namespace
} // namespace bridgehold
