/*
 * Checks how an enemy steps through its sprite sheet and where its quad is placed. When the timer
 * runs out, the system writes the window and matrix for the current column and mode, stores the
 * column and mode that follow, and sets the timer again; until then the drawn state stays as it
 * is. Enemies spawn with the timer at zero, so one frame after a spawn is enough to see a full
 * step.
 */
#include "tests/src/enemies/rendering/EnemyRenderingFixture.h"

#include "src/enemies/EnemiesExceptions.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cstring>
#include <string>

namespace bridgehold::testing {
namespace {

using AnimationTest = EnemyRenderingTest;
constexpr float Frame = 1.0f / 60.0f;

TEST_F(AnimationTest, WindowShowsTheCurrentColumnOnTheRowOfTheMode) {
    struct Case {
        std::string name;
        TestEnemy enemy;
        // Size of one cell, then its offsets. Eight columns and two rows give 0.125 and 0.5;
        // column 3 starts at 3 / 8 = 0.375, and the row starts at 0.5 for walking and 0 for
        // attacking.
        glm::vec4 window;
        // The state stored for the next step, already one ahead of the column that the window
        // shows.
        int nextFrame;
        int nextMode;
    };
    const std::vector<Case> cases = {
        {"8 frames, frame 3, walking", {Walker, {}, 3, 0}, {0.125f, 0.5f, 0.375f, 0.5f}, 4, 0},
        {"8 frames, frame 3, attacking", {Walker, {}, 3, 1}, {0.125f, 0.5f, 0.375f, 0}, 4, 1},
        {"4 frames, frame 0, walking", {Runner, {}, 0, 0, 4}, {0.25f, 0.5f, 0, 0.5f}, 1, 0},
        {"last frame of an attack returns to walking", {Walker, {}, 7, 1}, {0.125f, 0.5f, 0.875f, 0}, 0, 0},
        {"last frame of a walk starts it again", {Runner, {}, 3, 0, 4}, {0.25f, 0.5f, 0.75f, 0.5f}, 0, 0},
    };
    CreateWorld();
    std::vector<engine::ecs::Entity> enemies;
    for (const Case& c : cases) {
        enemies.push_back(Spawn(c.enemy));
    }
    Frames(1, Frame);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const RenderComponent& render = Render(enemies[i]);
        EXPECT_EQ(render.Uv, cases[i].window) << cases[i].name;
        EXPECT_EQ(render.CurrentFrame, cases[i].nextFrame) << cases[i].name;
        EXPECT_EQ(render.CurrentMode, cases[i].nextMode) << cases[i].name;
    }
}

TEST_F(AnimationTest, NextFrameWaitsTheModesRatioOverTheSpeed) {
    struct Case {
        std::string name;
        TestEnemy enemy;
        // Seconds until the next step: the ratio of the current mode divided by the speed, so a
        // walker walking at speed 2 waits 0.3 / 2 = 0.15.
        float timer;
    };
    const std::vector<Case> cases = {
        {"walker walking at speed 2", {Walker, {}, 0, 0, 2}, 0.3f / 2},
        {"walker attacking at speed 2", {Walker, {}, 0, 1, 2}, 0.4f / 2},
        {"walker walking at speed 4 animates twice as fast", {Walker, {}, 0, 0, 4}, 0.3f / 4},
        {"runner attacking at speed 4", {Runner, {}, 0, 1, 4}, 0.8f / 4},
    };
    CreateWorld();
    std::vector<engine::ecs::Entity> enemies;
    for (const Case& c : cases) {
        enemies.push_back(Spawn(c.enemy));
    }
    Frames(1, Frame);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_FLOAT_EQ(Render(enemies[i]).Timer, cases[i].timer) << cases[i].name;
    }
}

TEST_F(AnimationTest, FrameAdvancesOnlyOnceTheTimerRunsOut) {
    CreateWorld();
    const engine::ecs::Entity walker = Spawn({Walker, {}, 0, 0, 2});  // 0.15 s per frame
    Frames(1, 0.1f);
    ASSERT_EQ(Render(walker).CurrentFrame, 1);
    const glm::vec4 window = Render(walker).Uv;

    // Takes the timer from 0.15 to 0.05, so nothing changes yet; the frame after this one takes it
    // below zero.
    Frames(1, 0.1f);
    EXPECT_EQ(Render(walker).CurrentFrame, 1);
    EXPECT_EQ(Render(walker).Uv, window);
    Frames(1, 0.1f);
    EXPECT_EQ(Render(walker).CurrentFrame, 2);
    // Column 1 of 8 is shown now, at 1 / 8, while the stored column has moved on to 2.
    EXPECT_FLOAT_EQ(Render(walker).Uv.z, 0.125f);
}

TEST_F(AnimationTest, QuadFacesTheCameraAtThePositionShiftedByTheSheet) {
    CreateWorld();
    const glm::vec3 start{2, 0, -30};
    const engine::ecs::Entity walker = Spawn({Walker, start, 0, 0, 2});
    Frames(1, Frame);
    // The shift is added along the world's axes and is not turned with the quad: (2, 0, -30) + (0,
    // 0.5, -0.2) = (2, 0.5, -30.2).
    const glm::mat4 expected = glm::translate(glm::mat4(1.0f), start + WalkerSheet.Shift) * glm::mat4_cast(CameraRotation);
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            EXPECT_NEAR(Render(walker).Matrix[column][row], expected[column][row], 1e-5f);
        }
    }

    // Between two frames of the sheet the drawn quad stays where it was, even as the enemy walks.
    m_world->Get<Position>(walker).Value = {2, 0, -29};
    // A sixtieth of a second is far short of this walker's 0.15 s wait, so no step is due.
    Frames(1, Frame);
    EXPECT_EQ(Render(walker).Matrix[3], expected[3]);
}

TEST_F(AnimationTest, SheetWithoutFramesIsRefusedRatherThanDividedBy) {
    CreateWorld();
    const engine::ecs::Entity broken = Spawn({Walker});
    // Replaces the walker's sheet with one of zero frames, which leaves no cell width to compute.
    // The exception has to pass out through the engine's simulation pass to reach the test.
    m_world->SetShared(broken, SpriteSheetComponent{{0.3f, 0.4f}, 0, {}});
    EXPECT_THROW(Frames(1, Frame), EnemyKindException);
}

TEST_F(AnimationTest, FourWorkersAnimateExactlyAsOne) {
    const auto run = [this](std::size_t workers) {
        CreateWorld(workers);
        std::vector<engine::ecs::Entity> enemies;
        for (int i = 0; i < 6000; ++i) {
            const int level = i % 3 == 0 ? Runner : Walker;
            // Both sheets have columns 0 to 3, so i % 4 also fits the runner's four frames. Speeds
            // from 1 to 7 make the timers run out in different frames.
            enemies.push_back(Spawn({level, {static_cast<float>(i % 20), 0, static_cast<float>(i / 20)}, i % 4, i % 2,
                                     1.0f + static_cast<float>(i % 7)}));
        }
        Frames(40, Frame);
        std::vector<RenderComponent> states;
        for (const engine::ecs::Entity enemy : enemies) {
            // Stored as a copy, because the next run replaces the world that holds the component.
            states.push_back(Render(enemy));
        }
        return states;
    };
    const std::vector<RenderComponent> serial = run(1);
    const std::vector<RenderComponent> parallel = run(4);
    ASSERT_EQ(serial.size(), parallel.size());
    // Comparing bytes allows no rounding difference at all. It relies on RenderComponent having no
    // padding, since padding bytes may differ between equal values.
    EXPECT_EQ(std::memcmp(serial.data(), parallel.data(), serial.size() * sizeof(RenderComponent)), 0);
}

} // namespace
} // namespace bridgehold::testing
