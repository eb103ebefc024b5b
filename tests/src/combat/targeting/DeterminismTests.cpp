/*
 * Runs one large seeded fight with one worker and again with four, and demands identical results.
 * Both runs use the same world, so Run has to seed the generator again, create its own entities
 * and destroy them before it returns. In between it plays 90 frames, removing dead enemies after
 * each, and then records health, targets, timers and the number of discharges.
 */
#include "engine/core/Random.h"
#include "tests/src/combat/targeting/CombatFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace bridgehold::testing {
namespace {

using engine::ecs::Entity;

// Enough towers and enemies that every parallel loop is split over several tasks.
class CombatDeterminismTest : public CombatTest {
protected:
    struct Outcome {
        std::vector<int> enemyHealth;    // -1 once removed
        std::vector<int> towerTargets;   // the target's creation ordinal, -1 for none
        std::vector<float> towerTimers;
        int discharges = 0;

        // Timers are compared as exact floats, without tolerance, so even a different order of
        // additions that changes a rounding counts as a difference.
        friend bool operator==(const Outcome&, const Outcome&) = default;
    };

    Outcome Run(std::size_t workers) {
        m_world.SetWorkerCount(workers);
        // Seeding at the start of each run gives both fights the same positions and health values;
        // without it the second run would continue the random sequence.
        engine::Random::Seed(42);
        const auto spot = [] { return glm::vec3(engine::Random::Range(-30.0f, 30.0f), 0, engine::Random::Range(-30.0f, 30.0f)); };
        std::vector<Entity> enemies;
        for (int i = 0; i < 3000; ++i) {
            enemies.push_back(Enemy(spot(), engine::Random::Range(5, 60)));
        }
        std::vector<Entity> towers;
        for (int i = 0; i < 1500; ++i) {
            towers.push_back(Turret(spot(), {.damage = 3, .range = 12, .reload = 0.2f, .timer = 0.1f}));
        }
        for (int i = 0; i < 1200; ++i) {
            towers.push_back(Tesla(spot(), {.damage = 2, .range = 8, .reload = 0.5f, .timer = 0.1f}, 4, 3, i));
        }
        Outcome outcome;
        engine::Subscription discharging = System<TeslaShootingSystem>().OnTeslaAttack.Subscribe(
            [&](int, const std::vector<glm::vec3>&) { ++outcome.discharges; });
        for (int frame = 0; frame < 90; ++frame) {
            Frames(1);
            // Standing in for the death system: the dead leave before the next frame.
            for (const Entity enemy : enemies) {
                // Existence is tested first because Health reads a component that a destroyed
                // enemy no longer has.
                if (m_world.Exists(enemy) && Health(enemy) <= 0) {
                    m_world.Destroy(enemy);
                }
            }
        }
        // The handler refers to the local outcome, so it must be gone before the function returns.
        discharging.Cancel();

        for (const Entity enemy : enemies) {
            outcome.enemyHealth.push_back(m_world.Exists(enemy) ? Health(enemy) : -1);
        }
        for (const Entity tower : towers) {
            const auto target = TargetOf(tower);
            const auto found = target ? std::find(enemies.begin(), enemies.end(), *target) : enemies.end();
            // The index in creation order is stored because entity handles need not be the same in
            // both runs.
            outcome.towerTargets.push_back(found == enemies.end() ? -1 : static_cast<int>(found - enemies.begin()));
            outcome.towerTimers.push_back(m_world.Get<AttackTimerStateComponent>(tower).Value);
            m_world.Destroy(tower);
        }
        // Survivors must go too, or the second run would start with extra enemies to shoot at.
        for (const Entity enemy : enemies) {
            if (m_world.Exists(enemy)) {
                m_world.Destroy(enemy);
            }
        }
        return outcome;
    }
};

TEST_F(CombatDeterminismTest, OneAndFourWorkersGiveTheSameFight) {
    const Outcome serial = Run(1);
    const Outcome parallel = Run(4);
    // The fight must actually have happened for the comparison to mean anything.
    EXPECT_GT(serial.discharges, 0);
    // More than 100 of the 3000 enemies must have died, so that removals in mid-fight are part of
    // the comparison.
    EXPECT_GT(std::count(serial.enemyHealth.begin(), serial.enemyHealth.end(), -1), 100);
    EXPECT_TRUE(serial == parallel);
}

} // namespace
} // namespace bridgehold::testing
