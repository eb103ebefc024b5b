/*
 * Checks what a spawned enemy is made of and which kind rows are refused. A spawn names a level
 * and a position, and the resulting entity's components are compared with that level's row, while
 * the repo hands out the creator holding the kind's mesh and material. One fixture feeds usable
 * rows, the other mostly rows with one fault each, which must throw when the level is first asked
 * for. Start frames depend on the enemies of the kind spawned before, so spawn order matters
 * there.
 */
#include "src/enemies/SpriteEnemyCreator.h"

#include "engine/render/Mesh.h"
#include "src/enemies/EnemiesController.h"
#include "src/enemies/EnemiesExceptions.h"
#include "src/foundation/content/ContentExceptions.h"
#include "tests/src/enemies/EnemiesFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace bridgehold {
namespace {

using testing::EnemyKindRow;

// Row 0 gets a different value in nearly every field, so a component filled from the wrong field
// shows up in the comparison. Rows are reached by index, so the plain table must hold at least ten
// of them for row 9 to exist.
std::vector<EnemyKindRow> KindsForCreation() {
    std::vector<EnemyKindRow> kinds = testing::PlainKinds();
    EnemyKindRow& grunt = kinds[0];
    grunt.hp = 40;
    grunt.speed = 2.5f;
    grunt.damage = 7;
    grunt.attackTimer = 1.25f;
    grunt.distance = 4.5f;
    grunt.frames = 8;
    grunt.materialId = 1;
    grunt.runAnimTimerRatio = 0.375f;
    grunt.attackAnimTimerRatio = 0.5f;
    grunt.xShift = 0.25f;
    // Three frames do not divide evenly by the two-frame step, so the start frames of this kind
    // wrap to odd numbers as well.
    kinds[1].frames = 3;
    kinds[2].isBoss = 1;
    kinds[9].damage = 200;
    return kinds;
}

class EnemyCreatorTest : public testing::EnemiesTest {
protected:
    EnemyCreatorTest() : EnemiesTest(KindsForCreation()) {}
};

TEST_F(EnemyCreatorTest, ANewEnemyCarriesItsKindsRowAndStrikesAtOnce) {
    const glm::vec3 position{1, 0, -40};
    const engine::ecs::Entity enemy = Spawn(0, position);

    EXPECT_EQ(Get<EnemyEntity>(enemy).Level, 0);
    EXPECT_EQ(Get<HealthComponent>(enemy).Value, 40);
    EXPECT_FLOAT_EQ(Get<SpeedComponent>(enemy).Value, 2.5f);
    EXPECT_EQ(Get<DamageComponent>(enemy).Value, 7);
    EXPECT_FLOAT_EQ(Get<DistanceComponent>(enemy).Value, 4.5f);
    EXPECT_EQ(Get<Position>(enemy).Value, position);
    EXPECT_FLOAT_EQ(Get<EnemiesAttackTimerComponent>(enemy).Value, 0) << "the first strike comes without waiting";
    EXPECT_FLOAT_EQ(Get<EnemiesAttackTimerComponent>(enemy).OriginalValue, 1.25f);
    EXPECT_FALSE(World().Has<EnemyBomberComponent>(enemy));
    EXPECT_FALSE(World().Has<BossEntity>(enemy));

    const RenderComponent& render = Get<RenderComponent>(enemy);
    EXPECT_FLOAT_EQ(render.Timer, 0);
    EXPECT_EQ(render.CurrentMode, 0);
    EXPECT_EQ(render.Uv, glm::vec4(0.0f));
    EXPECT_EQ(render.Matrix, glm::mat4(0.0f)) << "filled by the animation before the first draw";
    const SpriteSheetComponent sheet = World().GetShared<SpriteSheetComponent>(enemy);
    EXPECT_EQ(sheet.AnimationTimerRatios, glm::vec2(0.375f, 0.5f));
    EXPECT_EQ(sheet.NumberOfFrames, 8);
    EXPECT_EQ(sheet.Shift, glm::vec3(0.25f, 0.5f, -0.2f));

    const SpriteEnemyCreator* creator = EnemiesRepo::Instance().GetSpriteMeshEnemy(0);
    ASSERT_NE(creator, nullptr);
    EXPECT_EQ(creator->Material(), m_materials->m_materials[1]) << "the sheet of materialId 1";
}

TEST_F(EnemyCreatorTest, BombersAndBossesGetTheirExtraComponent) {
    const engine::ecs::Entity bomber = Spawn(9, {});
    ASSERT_TRUE(World().Has<EnemyBomberComponent>(bomber));
    EXPECT_FLOAT_EQ(Get<EnemyBomberComponent>(bomber).ExplosionRange, 3);
    EXPECT_FALSE(World().Has<BossEntity>(bomber));

    const engine::ecs::Entity boss = Spawn(2, {});
    EXPECT_TRUE(World().Has<BossEntity>(boss));
    EXPECT_FALSE(World().Has<EnemyBomberComponent>(boss)) << "only levels 9 and 12 explode";
    EXPECT_TRUE(EnemiesRepo::Instance()[2].IsBoss());
}

TEST_F(EnemyCreatorTest, EnemiesOfAKindStartTheirAnimationTwoFramesApart) {
    struct Case {
        int level;
        std::vector<int> startFrames;
    };
    // Each start frame is the previous one plus 2, modulo the kind's frame count, counting from 0
    // before the first spawn. With 8 frames that gives 2, 4, 6, 0, 2; with 3 frames it gives 2,
    // then 4 % 3 = 1, then 3 % 3 = 0, then 2. Level 1 begins at 2 again after five enemies of
    // level 0, so the count is kept per kind.
    for (const Case& c : {Case{0, {2, 4, 6, 0, 2}}, Case{1, {2, 1, 0, 2}}}) {
        for (std::size_t i = 0; i < c.startFrames.size(); ++i) {
            EXPECT_EQ(Get<RenderComponent>(Spawn(c.level, {})).CurrentFrame, c.startFrames[i])
                << "level " << c.level << ", enemy " << i;
        }
    }
}

TEST_F(EnemyCreatorTest, TheSidestepSideStartsFromTheEntityIndexParity) {
    for (int i = 0; i < 6; ++i) {
        const engine::ecs::Entity enemy = Spawn(0, {});
        // The expected side is worked out from the index the world really gave, so the test does
        // not depend on where the numbering starts.
        EXPECT_EQ(Get<EvennessCompontent>(enemy).Value, enemy.Index % 2 == 0) << "index " << enemy.Index;
    }
}

TEST_F(EnemyCreatorTest, WithoutATowerTheFirstGoalIsLeftOpen) {
    const EnemiesMoveComponent& move = Get<EnemiesMoveComponent>(Spawn(0, {0, 0, -50}));
    // An infinite x cannot be the position of a real tower, so it marks a goal not yet chosen.
    // Equal infinities compare equal, which lets the whole vector be compared.
    EXPECT_EQ(move.TargetPosition, EnemiesController::InitPosition);
    EXPECT_TRUE(std::isinf(move.TargetPosition.x) && move.TargetPosition.x > 0);
    EXPECT_TRUE(move.TargetEntity.IsNull());
    EXPECT_FLOAT_EQ(move.Timer, -1) << "it chooses on its first move";
}

TEST_F(EnemyCreatorTest, WithATowerTheFirstChoiceComesThirtyUnitsAheadOfIt) {
    const Tower& tower = TowerAt({3, 0, 2});
    const EnemiesMoveComponent& move = Get<EnemiesMoveComponent>(Spawn(0, {-1, 0, -48}));
    // Goals are ground positions: the vector's second component is the tower's z, not its height.
    EXPECT_EQ(move.TargetPosition, glm::vec2(3, 2));
    EXPECT_FALSE(tower.GetChildEntity().IsNull());
    EXPECT_EQ(move.TargetEntity, tower.GetChildEntity());
    // The distance is taken along z alone: from -48 to 2 is 50, less 30 leaves 20, and at speed
    // 2.5 that takes 8 seconds. The straight line, with 4 more units in x, would be about 50.16
    // and give a longer time.
    EXPECT_FLOAT_EQ(move.Timer, (50.0f - 30.0f) / 2.5f);
}

TEST_F(EnemyCreatorTest, TheKindsQuadStandsOnTheEnemysPositionFacingTheCamera) {
    const SpriteEnemyCreator& creator = *EnemiesRepo::Instance().GetSpriteMeshEnemy(0);
    const engine::Mesh& quad = *creator.Mesh();
    // Width 1.2, height 1.5, reaching 0.1 below the position.
    const std::vector<glm::vec3> corners{{-0.6f, -0.1f, 0}, {0.6f, -0.1f, 0}, {-0.6f, 1.4f, 0}, {0.6f, 1.4f, 0}};
    // An assertion rather than an expectation, because the loop below indexes four vertices and
    // must not run on a shorter list.
    ASSERT_EQ(quad.Positions().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(quad.Positions()[i].x, corners[i].x, 1e-6f) << "vertex " << i;
        EXPECT_NEAR(quad.Positions()[i].y, corners[i].y, 1e-6f) << "vertex " << i;
        EXPECT_EQ(quad.Positions()[i].z, 0) << "vertex " << i;
    }
    // Both triangles wind the same way. The right-hand cross product of their edges points to
    // negative z, in agreement with the normals; swapping two indices of one triangle would turn
    // it away from the other.
    EXPECT_EQ(quad.Indices(), (std::vector<std::uint32_t>{0, 2, 1, 2, 3, 1}));
    EXPECT_EQ(quad.Normals(), std::vector<glm::vec3>(4, glm::vec3(0, 0, -1)));
    EXPECT_EQ(quad.Uvs(), (std::vector<glm::vec2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    EXPECT_FLOAT_EQ(creator.WidthOfMesh(), 1.2f);

    const auto bar = SpriteEnemyCreator::CreateQuadMesh(1.2f, 0.15f);
    EXPECT_EQ(bar->Positions()[0], glm::vec3(-0.6f, 0, 0)) << "a health bar's bottom edge is at the origin";
    EXPECT_EQ(bar->Positions()[3], glm::vec3(0.6f, 0.15f, 0));
    EXPECT_EQ(bar->Indices(), quad.Indices());
}

class EnemyCreatorBadDataTest : public testing::EnemiesTest {
protected:
    // Each row after the first breaks one field, so a throw can be traced to it. Speed and frame
    // count act as divisors, in the time to the first choice and in the wrap of the start frame,
    // so neither may be 0. Material 2 is the first index past a list of two.
    static std::vector<EnemyKindRow> BadKinds() {
        std::vector<EnemyKindRow> kinds(4);
        for (int i = 0; i < 4; ++i) {
            kinds[static_cast<std::size_t>(i)].level = i;
        }
        kinds[1].speed = 0;
        kinds[2].frames = 0;
        kinds[3].materialId = 2;
        return kinds;
    }
    EnemyCreatorBadDataTest() : EnemiesTest(BadKinds()) {}
};

TEST_F(EnemyCreatorBadDataTest, AKindNoEnemyCanBeMadeFromFailsWhenItIsLoaded) {
    EXPECT_NO_THROW(EnemiesRepo::Instance()[0]) << "a plain kind without explosion range loads";
    EXPECT_THROW(EnemiesRepo::Instance()[1], EnemyKindException) << "speed 0";
    EXPECT_THROW(EnemiesRepo::Instance()[2], EnemyKindException) << "no frames";
    EXPECT_THROW(EnemiesRepo::Instance()[3], EnemyMaterialException) << "material 2 of 2";
    // Levels run from 0 to 3 here, so 4 fails in the table lookup, with a different exception from
    // that of a row with bad values.
    EXPECT_THROW(EnemiesRepo::Instance()[4], ContentLookupException) << "no row";
    // A failed load leaves nothing behind: asking again fails again.
    EXPECT_THROW(EnemiesRepo::Instance()[1], EnemyKindException);
}

} // namespace
} // namespace bridgehold
