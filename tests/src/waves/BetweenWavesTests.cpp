#include "src/enemies/EnemiesShuffle.h"
#include "src/foundation/utilities/Counter.h"
#include "src/waves/BetweenWavesSpawner.h"
#include "src/waves/BetweenWavesTimerCalculator.h"
#include "tests/src/waves/WavesFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bridgehold {
namespace {

using Layer = BetweenWavesTimerCalculator::Layer;

struct TurretSpec {
    float z;
    float range;
    float attackSpeed;
    int damage;
};

class BetweenWavesTest : public testing::WavesTest {
protected:
    // Side by side across the bridge, so that each stands on a cell of its own.
    void Place(const std::vector<TurretSpec>& turrets) {
        for (const TurretSpec& t : turrets) {
            TurretAt(m_nextX, t.z, t.range, t.attackSpeed, t.damage);
            m_nextX += 2;
        }
    }
    void ClearGrid() {
        for (GridCell* cell : m_grid->GetListOfCells()) {
            m_engine.Destroy(cell->Object());
        }
        Frames(1);
        m_towers = 0;
        m_nextX = -6;
    }

    // Fixed steps until the spawner releases its next enemy (at most 1000).
    int StepsToNextSpawn(BetweenWavesSpawner& spawner, const Counter& living) {
        const int before = living.Value();
        for (int steps = 1; steps <= 1000; ++steps) {
            spawner.FixedUpdateProcedural();
            if (living.Value() != before) {
                return steps;
            }
        }
        return -1;
    }

    float m_nextX = -6;
};

TEST_F(BetweenWavesTest, TowersWhoseReachBeginsCloseTogetherShareALayer) {
    struct Case {
        const char* name;
        std::vector<TurretSpec> turrets;
        std::vector<Layer> layers;
    };
    const Case cases[] = {
        {"1.5 apart", {{0, 10, 1, 10}, {1.5f, 10, 2, 20}}, {{-10, 3, 30}}},
        {"2.5 apart", {{0, 10, 1, 10}, {2.5f, 10, 2, 20}}, {{-10, 1, 10}, {-7.5f, 2, 20}}},
        // The third reach begins 1.5 from both earlier layers and joins both.
        {"between two", {{0, 10, 1, 10}, {1, 8, 2, 20}, {2, 10.5f, 4, 40}}, {{-10, 5, 50}, {-7, 6, 60}}},
        // Layers are kept in order along the bridge, whatever order the towers come in.
        {"unsorted", {{0, 5, 1, 10}, {1, 11, 2, 20}}, {{-10, 2, 20}, {-5, 1, 10}}},
    };
    for (const Case& c : cases) {
        ClearGrid();
        Place(c.turrets);
        const BetweenWavesTimerCalculator calculator;
        ASSERT_EQ(calculator.Layers().size(), c.layers.size()) << c.name;
        for (std::size_t i = 0; i < c.layers.size(); ++i) {
            EXPECT_FLOAT_EQ(calculator.Layers()[i].RangeZ, c.layers[i].RangeZ) << c.name;
            EXPECT_FLOAT_EQ(calculator.Layers()[i].ShootingFrec, c.layers[i].ShootingFrec) << c.name;
            EXPECT_FLOAT_EQ(calculator.Layers()[i].DmgSum, c.layers[i].DmgSum) << c.name;
        }
    }
}

TEST_F(BetweenWavesTest, AReachThatBeginsBehindTheFrontLineDoesNotCount) {
    // The wall at z = -10 puts the front line at -14; the turret's reach begins at -10.
    TowerAt({0, 0, -10});
    Place({{0, 10, 1, 100}});
    const BetweenWavesTimerCalculator calculator;
    EXPECT_FLOAT_EQ(calculator.DefenceFrontLineZ(), -14.0f);
    EXPECT_TRUE(calculator.Layers().empty());
    EXPECT_FLOAT_EQ(calculator.CalculateEnemyTimerOrMinusOne(0), -1.0f);
}

TEST_F(BetweenWavesTest, TheWaitFollowsHowFastTheDefenceKills) {
    struct Case {
        const char* name;
        std::vector<TurretSpec> turrets;
        int level;
        float wait;
    };
    // Scaler 1.5, at least 0.5 s (BetweenWavesMaxFreq 2). Enemies stop 1 short of the front line
    // at -4: level 0 has 10 health at speed 1, level 1 has 100 at speed 2.
    const Case cases[] = {
        {"empty grid", {}, 0, -1},
        // Killed in 0.1 s, but the turret fires once a second: rate 1 / (0 + 1).
        {"slow fire", {{0, 10, 1, 100}}, 0, 1.5f},
        {"overwhelming", {{0, 10, 10, 1000}}, 0, 0.5f},
        {"unkillable", {{0, 10, 1, 100}}, 4, -1},
        // Layer -20..-10 takes 50 of 100 health in 5 s; layer -10..-5 finishes it in 2.5 s more:
        // rate 1 / 7.5. Starting in the second layer alone kills nothing.
        {"carried over", {{0, 20, 2, 5}, {0, 10, 2, 10}}, 1, 11.25f},
        // Two kills per walk (rates 1 and 2) from the first layer, beating the second alone.
        {"two kills", {{0, 20, 2, 5}, {0, 10, 2, 10}}, 0, 0.5f},
    };
    for (const Case& c : cases) {
        ClearGrid();
        Place(c.turrets);
        const BetweenWavesTimerCalculator calculator;
        EXPECT_NEAR(calculator.CalculateEnemyTimerOrMinusOne(c.level), c.wait, 1e-4) << c.name;
    }
}

TEST_F(BetweenWavesTest, AnEmptyGridSpawnsNothing) {
    EnemiesShuffle::Instance().Unlock(0);
    Counter living;
    BetweenWavesSpawner spawner(living);
    EXPECT_EQ(StepsToNextSpawn(spawner, living), -1);
}

TEST_F(BetweenWavesTest, AKindTheDefenceCannotKillGivesWayToLevelZeroEverySecond) {
    Place({{0, 10, 1, 100}});
    EnemiesShuffle::Instance().Unlock(4);
    Counter living;
    BetweenWavesSpawner spawner(living);
    EXPECT_EQ(StepsToNextSpawn(spawner, living), 1);
    EXPECT_NEAR(StepsToNextSpawn(spawner, living), 50, 1);
    EXPECT_NEAR(StepsToNextSpawn(spawner, living), 50, 1);
}

TEST_F(BetweenWavesTest, TheSpawnTimerPausesWhileTooManyEnemiesLive) {
    Place({{0, 10, 1, 100}});
    EnemiesShuffle::Instance().Unlock(0);
    Counter living;
    for (int i = 0; i < BetweenWavesSpawner::BetteenWavesLimit; ++i) {
        living.Increese();
    }
    BetweenWavesSpawner spawner(living);
    EXPECT_EQ(StepsToNextSpawn(spawner, living), -1);
    living.Decreese();
    EXPECT_EQ(StepsToNextSpawn(spawner, living), 1) << "the timer stood where it was";
}

TEST_F(BetweenWavesTest, CachedWaitsLastUntilTheNextRecomputation) {
    Place({{0, 10, 1, 100}});
    EnemiesShuffle::Instance().Unlock(0);
    Counter living;
    BetweenWavesSpawner spawner(living);
    ASSERT_EQ(StepsToNextSpawn(spawner, living), 1);
    // A second turret in the same layer halves the time per kill: 0.75 s instead of 1.5 s. The
    // grid does not announce it, so the cached 1.5 s holds until the recomputation at 5 s.
    Place({{0, 10, 1, 100}});
    std::vector<int> gaps;
    for (int i = 0; i < 5; ++i) {
        gaps.push_back(StepsToNextSpawn(spawner, living));
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(gaps[i], 75, 1) << "gap " << i;
    }
    EXPECT_NEAR(gaps[4], 38, 1);
}

TEST_F(BetweenWavesTest, AnnouncedGridChangesCountFromTheNextSpawn) {
    Place({{0, 10, 1, 100}});
    EnemiesShuffle::Instance().Unlock(0);
    Counter living;
    BetweenWavesSpawner spawner(living);
    ASSERT_EQ(StepsToNextSpawn(spawner, living), 1);
    Place({{0, 10, 1, 100}});
    spawner.UpdateDataAboutGrid();
    EXPECT_NEAR(StepsToNextSpawn(spawner, living), 75, 1) << "the wait already running";
    EXPECT_NEAR(StepsToNextSpawn(spawner, living), 38, 1);
}

TEST_F(BetweenWavesTest, ATowerDestroyedOnTheGridTakesItsPaceWithIt) {
    WavesManager& waves = StartedWavesManager();
    Turret& turret = TurretAt(0, 0, 10, 1, 100);  // a level-0 enemy every 1.5 s
    EnemiesShuffle::Instance().Unlock(0);
    Steps(100);
    const int living = waves.NumberOfEnemies();
    ASSERT_EQ(living, 2);
    m_grid->OnTowerDestory(turret, true);
    Steps(140);  // the regular recomputation is due only 5 s after the turret was placed
    EXPECT_EQ(waves.NumberOfEnemies(), living) << "an empty grid kills nothing, so nothing comes";
}

} // namespace
} // namespace bridgehold
