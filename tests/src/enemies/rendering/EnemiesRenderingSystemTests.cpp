/*
 * Checks which drawing systems run and what they send to the recording backend. The systems settle
 * on instanced or single draws when they are created, so a test sets up the device before it calls
 * CreateWorld. With instancing, each kind fills batches of at most 1023, and instances keep the
 * order in which their enemies were spawned. The last two tests cover how a kind loaded by
 * EnemiesRepo reaches EnemiesRenderDict, whichever of the two is used first.
 */
#include "tests/src/enemies/rendering/EnemyRenderingFixture.h"

#include "src/enemies/SpriteEnemyCreator.h"
#include "src/enemies/rendering/EnemyRenderingException.h"

#include <string>

namespace bridgehold::testing {
namespace {

using RenderingTest = EnemyRenderingTest;

// The sizes show how a crowd was split into draws; asserting them first also guards the later
// indexing into the list.
std::vector<std::size_t> InstanceCounts(const std::vector<engine::RecordedDraw>& draws) {
    std::vector<std::size_t> counts;
    for (const engine::RecordedDraw& draw : draws) {
        counts.push_back(draw.InstanceCount());
    }
    return counts;
}

TEST_F(RenderingTest, ExactlyOneOfEachPairRunsForTheDevice) {
    struct Case {
        std::string name;
        bool renderer;
        bool instancing;
        bool instanced;
        bool oneByOne;
    };
    const std::vector<Case> cases = {
        {"device that instances", true, true, true, false},
        {"device that cannot instance", true, false, false, true},
        {"no renderer: nothing to draw on", false, false, false, false},
    };
    for (const Case& c : cases) {
        m_backend.SetSupportsInstancing(c.instancing);
        if (!c.renderer) {
            // The renderer is not made again, so the case without one has to stay last in the
            // table.
            m_renderer.reset();
        }
        CreateWorld();
        EXPECT_EQ(m_world->GetSystem<EnemiesRenderingSystem>().Enabled(), c.instanced) << c.name;
        EXPECT_EQ(m_world->GetSystem<BossHpBarRenderingSystem>().Enabled(), c.instanced) << c.name;
        EXPECT_EQ(m_world->GetSystem<EnemiesRenderingSystemWithoutInstancing>().Enabled(), c.oneByOne) << c.name;
        EXPECT_EQ(m_world->GetSystem<BossHpBarRenderingSystemWithoutInstancing>().Enabled(), c.oneByOne) << c.name;
    }
}

TEST_F(RenderingTest, CrowdOfOneKindIsDrawnInBatchesOf1023) {
    CreateWorld();
    std::vector<engine::ecs::Entity> enemies;
    // 2500 = 1023 + 1023 + 454, two full batches and a partial one. No two enemies share a
    // position, so a matrix out of order is noticed.
    for (int i = 0; i < 2500; ++i) {
        enemies.push_back(Spawn({Walker, {static_cast<float>(i % 50), 0, static_cast<float>(i / 50)}, i % 8}));
    }
    for (int frame = 0; frame < 2; ++frame) {
        Frames(1);
        // The second frame draws the same: the batches were emptied after the first.
        ASSERT_EQ(InstanceCounts(Draws()), (std::vector<std::size_t>{1023, 1023, 454})) << "frame " << frame;
    }

    const SpriteEnemyCreator& walker = *EnemiesRepo::Instance().GetSpriteMeshEnemy(Walker);
    // Runs on across the draws: the first instance of the second draw is enemy 1023, and that of
    // the third is enemy 2046.
    std::size_t enemy = 0;
    for (const engine::RecordedDraw& draw : Draws()) {
        EXPECT_EQ(draw.mesh, walker.Mesh());
        EXPECT_EQ(draw.material, walker.Material());
        const std::span<const glm::vec4> windows = draw.properties->GetVectorArray(Uv);
        // Checked before the loop, which uses one index for both the matrices and the windows.
        ASSERT_EQ(windows.size(), draw.InstanceCount());
        for (std::size_t i = 0; i < draw.InstanceCount(); ++i, ++enemy) {
            ASSERT_EQ(draw.matrices[i], Render(enemies[enemy]).Matrix) << "instance " << enemy;
            ASSERT_EQ(windows[i], Render(enemies[enemy]).Uv) << "instance " << enemy;
        }
    }
}

TEST_F(RenderingTest, EachKindFillsItsOwnBatch) {
    CreateWorld();
    // 1030 walkers fill one batch and leave 7 over. The runners have to start their own batch
    // instead of joining those 7, since they need another mesh and material.
    for (int i = 0; i < 1030; ++i) {
        Spawn({Walker});
    }
    for (int i = 0; i < 5; ++i) {
        Spawn({Runner});
    }
    Frames(1);
    const auto* walker = EnemiesRepo::Instance().GetSpriteMeshEnemy(Walker);
    const auto* runner = EnemiesRepo::Instance().GetSpriteMeshEnemy(Runner);
    ASSERT_EQ(InstanceCounts(Draws()), (std::vector<std::size_t>{1023, 7, 5}));
    EXPECT_EQ(Draws()[0].mesh, walker->Mesh());
    EXPECT_EQ(Draws()[1].mesh, walker->Mesh());
    EXPECT_EQ(Draws()[2].mesh, runner->Mesh());
    EXPECT_EQ(Draws()[2].material, runner->Material());
}

TEST_F(RenderingTest, WithoutInstancingEveryEnemyHasADrawWithItsWindow) {
    m_backend.SetSupportsInstancing(false);
    CreateWorld();
    // In the order the world enumerates them: the walkers, then the runner.
    const std::vector<engine::ecs::Entity> enemies = {Spawn({Walker, {0, 0, -5}, 3, 1}), Spawn({Walker, {2, 0, -7}, 5}),
                                                      Spawn({Runner, {1, 0, -6}, 2})};
    // A braced list is evaluated from left to right, so the vector above holds the enemies in the
    // order they were spawned.
    Frames(1);
    ASSERT_EQ(InstanceCounts(Draws()), (std::vector<std::size_t>{1, 1, 1}));
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        const int level = m_world->Get<EnemyEntity>(enemies[i]).Level;
        const SpriteEnemyCreator& kind = *EnemiesRepo::Instance().GetSpriteMeshEnemy(level);
        // With one draw per enemy, the draw's index is also the enemy's place in spawn order.
        const engine::RecordedDraw& draw = Draws()[i];
        EXPECT_EQ(draw.mesh, kind.Mesh()) << i;
        EXPECT_EQ(draw.material, kind.Material()) << i;
        EXPECT_EQ(draw.layer, 0) << i;
        EXPECT_EQ(draw.matrices[0], Render(enemies[i]).Matrix) << i;
        // The property may be unset; an empty result compares unequal to the window, so the check
        // fails without dereferencing it.
        EXPECT_EQ(draw.properties->GetVector(Uv), Render(enemies[i]).Uv) << i;
    }
}

TEST_F(RenderingTest, KindGetsItsListsWhenItIsFirstMentioned) {
    // Fetched before the repo is asked for a kind, so the dictionary already exists when the
    // runner is loaded.
    EnemiesRenderDict& dict = EnemiesRenderDict::Instance();
    EXPECT_THROW(dict[Runner], EnemyRenderingException);
    // The subscript is used for its side effect: it loads the runner, and the dictionary gains an
    // empty entry for it. The walker, not yet mentioned, still has none.
    EnemiesRepo::Instance()[Runner];
    EXPECT_FALSE(dict[Runner].IsNotEmpty());
    EXPECT_THROW(dict[Walker], EnemyRenderingException);
}

TEST_F(RenderingTest, KindLoadedBeforeTheDictionaryIsStillDrawn) {
    // Loads the runner before CreateWorld makes the systems, so the dictionary must also take in
    // kinds that were loaded earlier.
    EnemiesRepo::Instance()[Runner];
    CreateWorld();
    Spawn({Runner});
    Frames(1);
    EXPECT_EQ(InstanceCounts(Draws()), (std::vector<std::size_t>{1}));
}

} // namespace
} // namespace bridgehold::testing
