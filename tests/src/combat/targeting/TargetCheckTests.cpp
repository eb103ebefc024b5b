/*
 * Checks when a held target is taken away again. The tests attach HasTargetComponent by hand,
 * change the target or its distance, run one frame and see whether the component is still there.
 * Enemies are held to a reach, while a turret keeps a target outside its range as long as the
 * target has health.
 */
#include "tests/src/combat/targeting/CombatFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace bridgehold::testing {
namespace {

using engine::ecs::Entity;

class TargetCheckTest : public CombatTest {
protected:
    // An enemy walking to and attacking a wall-like tower child entity.
    Entity Attacker(const glm::vec3& position, Entity tower, float reach) {
        const Entity enemy = Enemy(position);
        m_world.Add(enemy, EnemiesMoveComponent{{}, tower, 0});
        m_world.Add(enemy, DistanceComponent{reach});
        // The target is attached directly, so the next frame shows what the check makes of it
        // without any choosing beforehand.
        m_world.Add(enemy, HasTargetComponent{tower});
        return enemy;
    }
    Entity Wall(const glm::vec3& position) {
        const Entity wall = m_world.Create();
        m_world.Add(wall, Position{position});
        m_world.Add(wall, HealthComponent{100});
        return wall;
    }
};

TEST_F(TargetCheckTest, EnemyKeepsItsTowerOnlyWhileTheTowerIsThereAndWithinTaxicabReach) {
    struct Case {
        const char* name;
        glm::vec3 enemy;
        float reach;
        bool disable;
        bool destroy;
        bool kept;
    };
    // Reach is compared with |dx| + |dz|, the limit included: 1 + 1.5 = 2.5 is kept and 1 + 1.6 =
    // 2.6 is dropped. The height of 9 adds nothing, as 1 + 1 = 2 stays within 2.5.
    const std::vector<Case> cases{
        {"within reach", {1, 0, 1}, 2.5f, false, false, true},
        {"exactly at reach", {1, 0, 1.5f}, 2.5f, false, false, true},
        {"beyond reach", {1, 0, 1.6f}, 2.5f, false, false, false},
        {"height does not count", {1, 9, 1}, 2.5f, false, false, true},
        {"tower picked up", {0, 0, 0}, 2.5f, true, false, false},
        {"tower destroyed", {0, 0, 0}, 2.5f, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Entity wall = Wall({0, 0, 0});
        const Entity enemy = Attacker(c.enemy, wall, c.reach);
        // A disabled wall still exists and keeps its components, so this case differs from
        // destruction.
        if (c.disable) {
            m_world.SetEnabled(wall, false);
        }
        if (c.destroy) {
            m_world.Destroy(wall);
        }
        Frames(1);
        EXPECT_EQ(TargetOf(enemy).has_value(), c.kept);
        m_world.Destroy(enemy);
        if (m_world.Exists(wall)) {
            m_world.Destroy(wall);
        }
    }
}

TEST_F(TargetCheckTest, TowerTargetWithoutHealthIsDropped) {
    // With automatic targeting on, a dropped target could be replaced or a new one chosen, which
    // would blur the result.
    System<AutoTargetingSystem>().SetEnabled(false);
    const Entity enemy = Enemy({0, 0, 50});
    // The enemy stands 50 away with a range of 1, so keeping it in the first frame shows that
    // range is no reason to drop it.
    const Entity turret = Turret({0, 0, 0}, {.range = 1, .timer = 100});
    m_world.Add(turret, HasTargetComponent{enemy});
    Frames(1);
    EXPECT_EQ(TargetOf(turret), enemy);
    m_world.Remove<HealthComponent>(enemy);
    Frames(1);
    EXPECT_FALSE(TargetOf(turret));
}

} // namespace
} // namespace bridgehold::testing
