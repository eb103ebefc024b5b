/*
 * Checks the two draws, background and then fill, that put a health bar over a boss. Lost health
 * becomes a horizontal offset into the bar texture, while the bar reuses the boss's own matrix and
 * carries its height in the fourth component of the window. The enemies' sprites are drawn first,
 * so the tests find the bar's draws by counting past them or from the back.
 */
#include "tests/src/enemies/rendering/EnemyRenderingFixture.h"

#include "engine/render/Mesh.h"
#include "src/enemies/rendering/EnemyRenderingException.h"

#include <string>

namespace bridgehold::testing {
namespace {

using BossHpBarTest = EnemyRenderingTest;
// Equals hpBarOffset in the boss's row of the fixture's table; the two have to change together.
constexpr float BossBarOffset = 3.5f;

TEST_F(BossHpBarTest, BarFollowsTheBossesHealthOnBothPaths) {
    struct Health {
        int value;
        // Horizontal offset of the fill window, (1 - health / 200) * 0.5, held at 0.5 once health
        // is gone. Health 50 gives 0.75 * 0.5 = 0.375, and -30 gives the same 0.5 as 0.
        float fill;
    };
    // Full health shows the left half of the bar texture; none left shows the empty right half.
    const std::vector<Health> healths = {{200, 0}, {100, 0.25f}, {50, 0.375f}, {1, 0.4975f}, {0, 0.5f}, {-30, 0.5f}};
    for (const bool instancing : {true, false}) {
        m_backend.SetSupportsInstancing(instancing);
        // The systems choose their path when they are created, so the device is set first and each
        // path gets a new world.
        CreateWorld();
        const engine::ecs::Entity boss = Spawn({Boss, {3, 0, -20}, 0, 0, 1, 200});
        // One enemy of a second kind gives two sprite draws on either path, which keeps the bar's
        // draws at indices 2 and 3 for both.
        Spawn({Walker});
        for (const Health& health : healths) {
            m_world->Get<HealthComponent>(boss).Value = health.value;
            Frames(1);
            const std::string name = std::string(instancing ? "instanced" : "one by one") + ", health " +
                                     std::to_string(health.value);
            // The enemies' own draw (two kinds, or one per enemy) comes first, then background and fill.
            ASSERT_EQ(Draws().size(), 4u) << name;
            const engine::RecordedDraw& background = Draws()[2];
            const engine::RecordedDraw& fill = Draws()[3];
            EXPECT_EQ(background.material, m_references->HpBarBackgroundMaterial()) << name;
            EXPECT_EQ(fill.material, m_references->HpBarMaterial()) << name;
            EXPECT_EQ(background.mesh, fill.mesh) << name;
            ASSERT_EQ(fill.InstanceCount(), 1u) << name;
            EXPECT_EQ(fill.matrices[0], Render(boss).Matrix) << name;
            EXPECT_EQ(background.matrices[0], Render(boss).Matrix) << name;
            // With instancing the windows arrive as an array with one entry per boss, without it
            // as a single vector.
            const glm::vec4 fillWindow = instancing ? fill.properties->GetVectorArray(Uv)[0] : *fill.properties->GetVector(Uv);
            const glm::vec4 backgroundWindow =
                instancing ? background.properties->GetVectorArray(Uv)[0] : *background.properties->GetVector(Uv);
            EXPECT_FLOAT_EQ(fillWindow.z, health.fill) << name;
            EXPECT_EQ(glm::vec3(fillWindow.x, fillWindow.y, fillWindow.w), glm::vec3(0.5f, 1, BossBarOffset)) << name;
            EXPECT_EQ(backgroundWindow, glm::vec4(1, 1, 0, BossBarOffset)) << name;
        }
    }
}

TEST_F(BossHpBarTest, BarQuadIsTheSettingsSizeStandingOnTheBoss) {
    CreateWorld();
    Spawn({Boss});
    Frames(1);
    // The HpBarMesh setting is 1.2 wide and 0.15 high; centred on x that runs from -0.6 to 0.6,
    // with the lower edge at zero.
    const std::vector<glm::vec3>& corners = Draws().back().mesh->Positions();
    EXPECT_EQ(corners, (std::vector<glm::vec3>{{-0.6f, 0, 0}, {0.6f, 0, 0}, {-0.6f, 0.15f, 0}, {0.6f, 0.15f, 0}}));
}

TEST_F(BossHpBarTest, AllBossesShareTheTwoInstancedDraws) {
    CreateWorld();
    for (int i = 0; i < 3; ++i) {
        // Health 50, 100 and 150 out of 200 gives offsets 0.375, 0.25 and 0.125, three different
        // values that also show the windows keep the spawn order.
        Spawn({Boss, {static_cast<float>(i), 0, 0}, 0, 0, 1, 50 * (i + 1)});
    }
    Frames(1);
    // One draw for the three boss sprites, then background and fill, which puts the fill at index
    // 2.
    ASSERT_EQ(Draws().size(), 3u);
    const std::span<const glm::vec4> fills = Draws()[2].properties->GetVectorArray(Uv);
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_FLOAT_EQ(fills[0].z, 0.375f);
    EXPECT_FLOAT_EQ(fills[1].z, 0.25f);
    EXPECT_FLOAT_EQ(fills[2].z, 0.125f);
}

TEST_F(BossHpBarTest, OnlyBossKindsHaveAnOffset) {
    const BossHpBarOffsetRepo& offsets = BossHpBarOffsetRepo::Instance();
    EXPECT_FLOAT_EQ(offsets[Boss], BossBarOffset);
    EXPECT_THROW(offsets[Walker], EnemyRenderingException);
    // Level 7 has no row in the table, while the walker has one but is no boss; both are refused
    // in the same way.
    EXPECT_THROW(offsets[7], EnemyRenderingException);
}

} // namespace
} // namespace bridgehold::testing
