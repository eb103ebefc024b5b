/*
 * Checks when an enemy near the crate point raises the lose event, and what the boss search
 * reports. The fixture adds the lose system to the death tests' simulation and counts its event;
 * the tests place bare enemies, run quarter-second frames and read the count. The boss test runs
 * no frame, so its results come from creating the system alone.
 */
#include "engine/core/SceneObject.h"
#include "src/enemies/deaths/BossSearchSystem.h"
#include "src/enemies/deaths/DraggedTowerLoseSystem.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "tests/src/enemies/deaths/DeathsFixture.h"

#include <gtest/gtest.h>

namespace bridgehold::testing {
namespace {

using engine::ecs::Entity;

class BackOfGridTest : public DeathsTest {
protected:
    static constexpr glm::vec3 kCrate{0, 0, 12};

    BackOfGridTest() {
        engine::SceneObject& crate = m_engine.CreateObject("CrateSpawnPoint");
        crate.GetTransform().SetPosition(kCrate);
        m_engine.CreateObject("References").AddComponent<GlobalReferenceManager>().SetCrateSpwn(crate);
        auto& system = m_world.CreateSystem<DraggedTowerLoseSystem>();
        m_world.Simulation().Add(system);
        m_losing = system.OnEnemyBehindGrid.Subscribe([this] { ++m_losses; });
    }

    int m_losses = 0;
    // Members of this class are destroyed before those of the base, so the subscription ends while
    // the world holding the system still exists.
    engine::Subscription m_losing;
};

TEST_F(BackOfGridTest, LosesOnlyForAnEnemyNearerThanSixUnitsAndOnlyAfterTheFirstSecond) {
    struct Case {
        float distance;
        bool loses;
    };
    // Five quarter-second frames bring the clock up to the limit, so the frame run for each case
    // is already past it.
    Frames(5, 0.25f);
    for (const Case c : {Case{5.9f, true}, Case{6.0f, false}}) {
        m_losses = 0;
        const Entity enemy = Enemy(kCrate - glm::vec3(0, 0, c.distance));
        Frames(1, 0.25f);
        // Removed before the next case, or the enemy at 5.9 would still raise the event while 6.0
        // is tested.
        m_world.Destroy(enemy);
        EXPECT_EQ(m_losses > 0, c.loses) << c.distance;
    }
}

TEST_F(BackOfGridTest, TestsFromTheFirstFrameMoreThanASecondAfterItsCreation) {
    // Its clock runs whether or not enemies are about.
    Frames(3, 0.25f);
    Enemy(kCrate);
    Frames(2, 0.25f);
    EXPECT_EQ(m_losses, 0) << "a second has passed, but not more";
    Frames(2, 0.25f);
    EXPECT_EQ(m_losses, 2) << "once in every frame from then on";
}

TEST_F(DeathsTest, BossSearchFindsTheFirstBossOrNone) {
    EXPECT_FALSE(m_world.CreateSystem<BossSearchSystem>().IsFound());
    // A plain enemy made ahead of both bosses, which the search has to pass over.
    Enemy({0, 0, 0});
    const Entity first = Enemy({1, 0, 0});
    m_world.Add(first, BossEntity{});
    m_world.Add(Enemy({2, 0, 0}), BossEntity{});
    const BossSearchSystem& search = m_world.CreateSystem<BossSearchSystem>();
    EXPECT_TRUE(search.IsFound());
    EXPECT_EQ(search.FoundBoss(), first);
    EXPECT_FALSE(search.Enabled());
}

} // namespace
} // namespace bridgehold::testing
