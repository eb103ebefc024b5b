/*
 * Checks when enemies strike and how a bomber's blast spreads its damage. The tests place towers
 * and enemies directly, attach a target by hand and then advance the world frame by frame, reading
 * health in between. A target given before the first frame leads to a strike or a blast in the
 * second one, so frame counts matter in these tests.
 */
#include "tests/src/enemies/deaths/DeathsFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace bridgehold::testing {
namespace {

using engine::ecs::Entity;

class EnemyAttackTest : public DeathsTest {
protected:
    // Frames in which the entity lost health.
    std::vector<int> HitFrames(Entity entity, int frames, float seconds) {
        std::vector<int> hits;
        for (int frame = 0; frame < frames; ++frame) {
            // Health is read around a single frame, so two hits within one frame would be listed
            // once.
            const int before = Health(entity);
            Frames(1, seconds);
            if (Health(entity) != before) {
                hits.push_back(frame);
            }
        }
        return hits;
    }
};

TEST_F(EnemyAttackTest, StrikesOnItsSecondFrameWithATargetThenEveryReloadPlusAFrame) {
    const Entity tower = TowerEntity({0, 0, 0});
    const Entity enemy = Enemy({0, 0, 2});
    m_world.Add(enemy, HasTargetComponent{tower});
    // Frames count from 0, so eight frames end exactly on the second strike. The strikes are six
    // frames of 0.25 seconds apart: five make 1.25 seconds of reload and the sixth is the extra
    // frame.
    EXPECT_EQ(HitFrames(tower, 8, 0.25f), (std::vector<int>{1, 7}));
    EXPECT_EQ(Health(tower), 1000 - 2 * 10);
    // The attack animation took over at the start of a cycle.
    EXPECT_EQ(m_world.Get<RenderComponent>(enemy).CurrentMode, 1);
}

TEST_F(EnemyAttackTest, WithoutATargetTheTimerHolds) {
    const Entity enemy = Enemy({0, 0, 2});
    // A value above 0 is needed here, since a timer already at 0 could not show whether it was
    // still counting down.
    m_world.Get<EnemiesAttackTimerComponent>(enemy).Value = 0.5f;
    Frames(5);
    EXPECT_FLOAT_EQ(m_world.Get<EnemiesAttackTimerComponent>(enemy).Value, 0.5f);
}

class BomberTest : public DeathsTest {
protected:
    // With range 4 and damage 100, each unit of distance takes off 25, which keeps the expected
    // damages whole.
    static constexpr float kRange = 4;
    static constexpr int kDamage = 100;

    Entity Bomber(const glm::vec3& position, Entity target) {
        const Entity bomber = Enemy(position, 50, 9);
        m_world.Set(bomber, DamageComponent{kDamage});
        m_world.Add(bomber, EnemyBomberComponent{kRange});
        m_world.Add(bomber, HasTargetComponent{target});
        return bomber;
    }
};

TEST_F(BomberTest, ExplodesOnItsSecondFrameWithATargetAndDiesInThatFrame) {
    const Entity tower = TowerEntity({0, 0, 1});
    const Entity bomber = Bomber({0, 0, 0}, tower);
    std::vector<std::pair<glm::vec3, float>> blasts;
    const engine::Subscription blasting = m_world.GetSystem<EnemyBombersSystem>().OnEnemyBomberExplosion.Subscribe(
        [&](Position centre, float radius) { blasts.emplace_back(centre.Value, radius); });

    Frames(1);
    EXPECT_TRUE(blasts.empty());
    EXPECT_EQ(Health(tower), 1000);
    Frames(1);
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0].first, glm::vec3(0, 0, 0));
    EXPECT_EQ(blasts[0].second, kRange);
    // Set to 0 and then hit by its own blast at full strength.
    EXPECT_EQ(Health(bomber), -kDamage);
    // The bomber is queued in the frame of its blast but leaves the world only in the next one,
    // and it must not explode again in between.
    EXPECT_EQ(m_deathQueue->DeathQueue().size(), 1u);
    Frames(1);
    EXPECT_FALSE(m_world.Exists(bomber));
    EXPECT_EQ(blasts.size(), 1u);
}

TEST_F(BomberTest, BlastFallsOffLinearlyToNothingAtItsRadius) {
    struct Victim {
        glm::vec3 position;
        bool isTower;
        int damage;
    };
    // Damage is 100 * (1 - distance / 4): 75 at 1, 50 at 2 and 25 at 3. At 3.999 it is 0.025,
    // which leaves whole-number health unchanged.
    const std::vector<Victim> victims{
        {{0, 0, 1}, true, 75},   // towers' child entities are hit too
        {{2, 0, 0}, false, 50},  // half way: half the damage
        {{0, 3, 0}, false, 25},  // distance is measured in three dimensions
        {{0, 0, -3.999f}, false, 0},
        {{4, 0, 0}, false, 0},   // exactly at the radius: nothing
        {{0, 0, 9}, false, 0},
    };
    std::vector<Entity> entities;
    for (const Victim& victim : victims) {
        entities.push_back(victim.isTower ? TowerEntity(victim.position) : Enemy(victim.position, 1000));
    }
    // The target only sets off the blast; the other victims are hit because of their distance.
    // Each victim starts with 1000 health, so none dies before it is read.
    Bomber({0, 0, 0}, entities[0]);
    Frames(2);
    for (std::size_t i = 0; i < victims.size(); ++i) {
        EXPECT_EQ(Health(entities[i]), 1000 - victims[i].damage) << "victim " << i;
    }
}

} // namespace
} // namespace bridgehold::testing
