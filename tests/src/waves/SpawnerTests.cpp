/*
 * Checks how a wave row becomes spawned enemies. A Wave read from the fixture's table goes into a
 * SpawnerQueue, which fixes the order of levels, and WavesSpawner takes enemies out at the wave's
 * pace, counting them in a shared Counter. The queue tests look at the order alone, while the
 * spawner tests call Run once and then FixedUpdateProcedural by hand, reading the Counter after a
 * known number of 0.02 s steps. The Counter belongs to the test, so lowering it stands for enemies
 * dying.
 */
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "src/foundation/utilities/Counter.h"
#include "src/waves/SpawnLine.h"
#include "src/waves/SpawnerQueue.h"
#include "src/waves/Wave.h"
#include "src/waves/WaveExceptions.h"
#include "src/waves/WavesSpawner.h"
#include "tests/src/waves/WavesFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bridgehold {
namespace {

using SpawnerTest = testing::WavesTest;

// The queue has no size to ask for here: its end shows only as the exception, which is the normal
// way out of the loop. The queue is taken by value, so the caller's own is not emptied, and an
// empty queue gives an empty list.
std::vector<int> Drain(SpawnerQueue queue) {
    std::vector<int> levels;
    for (;;) {
        try {
            levels.push_back(queue.NextEnemiesType());
        } catch (const EndOfSpawnerQueueException&) {
            return levels;
        }
    }
}

// Levels 2 and 3 are the rows WaveKinds marks as bosses, so a change there has to be repeated
// here. Indices count places in the whole list, bosses included.
std::vector<int> BossIndices(const std::vector<int>& levels) {
    std::vector<int> indices;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] == 2 || levels[i] == 3) {
            indices.push_back(static_cast<int>(i));
        }
    }
    return indices;
}

TEST_F(SpawnerTest, TheSpawnLineNeedsExactlyTwoFlags) {
    // Searched before the third flag exists, so this list holds just the scene's own two, which
    // the later cases destroy by index.
    const std::vector<engine::SceneObject*> flags = m_engine.FindObjectsWithTag("SpawnLineFlag");
    ASSERT_EQ(flags.size(), 2u);
    engine::SceneObject& third = m_engine.CreateObject("ThirdFlag");
    third.SetTag("SpawnLineFlag");
    struct Case {
        const char* scene;
        std::vector<engine::SceneObject*> destroyed;
    };
    // Destroyed objects leave the tag search at once, so each case removes more of them.
    for (const Case& c : {Case{"three flags", {}}, Case{"one flag", {&third, flags[0]}}, Case{"no flag", {flags[1]}}}) {
        for (engine::SceneObject* object : c.destroyed) {
            m_engine.Destroy(*object);
        }
        try {
            // The flags are looked up in the constructor, so building the line is the whole test.
            // Too many flags give the same message as too few.
            SpawnLine line;
            ADD_FAILURE() << c.scene << ": no failure";
        } catch (const SpawnLineException& error) {
            EXPECT_STREQ(error.what(), "Brak flag SpawnLineFlag na scenie.") << c.scene;
        }
    }
}

TEST_F(SpawnerTest, SpawnPointsLieOnTheLineBetweenTheFlags) {
    const SpawnLine line;
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 point = line.Rand();
        EXPECT_GE(point.x, LeftEdge);
        EXPECT_LE(point.x, RightEdge);
        EXPECT_FLOAT_EQ(point.z, -60.0f);
    }
}

TEST_F(SpawnerTest, AnOrderedWaveQueuesItsGroupsAsListedSkippingEmptyOnes) {
    EXPECT_EQ(Drain(SpawnerQueue(Wave("ordered"))), (std::vector<int>{1, 1, 2, 0}));
}

// In boss10x1 index 10 is the last of 11 places. In boss9x3 three ordinary enemies come first,
// then two after each boss: 3 + 2 + 2 + 2 = 9.
TEST_F(SpawnerTest, BossesAreSpreadEvenlyThroughTheShuffledWave) {
    struct Case {
        const char* row;
        std::vector<int> bossIndices;
    };
    for (const Case& c : {Case{"boss10x1", {10}}, Case{"boss10x2", {0, 5}}, Case{"boss9x3", {3, 6, 9}}}) {
        EXPECT_EQ(BossIndices(Drain(SpawnerQueue(Wave(c.row)))), c.bossIndices) << c.row;
    }
    // With more bosses than ordinary enemies the step is 0: every boss goes to the front, so
    // the later one ends up first.
    EXPECT_EQ(Drain(SpawnerQueue(Wave("boss1x2"))), (std::vector<int>{3, 2, 0}));
}

// The seed has to be set again before each queue is built, since the first shuffle has already
// used up random numbers. Sorting then shows that six of each level went in and came out.
TEST_F(SpawnerTest, TheShuffleIsAPermutationThatTheSeedReplays) {
    engine::Random::Seed(7);
    const std::vector<int> first = Drain(SpawnerQueue(Wave("mixed")));
    engine::Random::Seed(7);
    EXPECT_EQ(Drain(SpawnerQueue(Wave("mixed"))), first);
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}));
}

TEST_F(SpawnerTest, TheWaveIsReleasedAtAnEvenPaceCatchingUpWithinAStep) {
    struct Case {
        const char* row;
        int steps;
        int spawned;
    };
    // 30 over 60 s: one every 2 s, the first after 2 s. 8 over 1/16 s: one every 1/128 s, so a
    // 0.02 s step releases two or three.
    const Case cases[] = {{"pace", 99, 0}, {"pace", 102, 1}, {"pace", 199, 1}, {"pace", 202, 2},
                          {"burst", 1, 2}, {"burst", 2, 5},   {"burst", 3, 7}};
    for (const Case& c : cases) {
        Counter living;
        WavesSpawner spawner(living);
        spawner.Run(Wave(c.row));
        for (int i = 0; i < c.steps; ++i) {
            spawner.FixedUpdateProcedural();
        }
        EXPECT_EQ(living.Value(), c.spawned) << c.row << " after " << c.steps << " steps";
        EXPECT_TRUE(spawner.IsOngoing()) << "the end is noticed only at the next spawn time";
    }
}

TEST_F(SpawnerTest, SpawningStopsAtTheFirstSpawnTimeAfterTheLastEnemy) {
    Counter living;
    WavesSpawner spawner(living);
    // One enemy over a second: it comes after 1 s, and the end is found 1 s later.
    spawner.Run(Wave("1"));
    // Step 50 brings the enemy and step 100 finds the queue empty, so 98 steps stop just short of
    // the end and 4 more pass it.
    for (int i = 0; i < 98; ++i) {
        spawner.FixedUpdateProcedural();
    }
    EXPECT_EQ(living.Value(), 1);
    EXPECT_TRUE(spawner.IsOngoing());
    for (int i = 0; i < 4; ++i) {
        spawner.FixedUpdateProcedural();
    }
    EXPECT_FALSE(spawner.IsOngoing());
}

TEST_F(SpawnerTest, AWaveWithoutEnemiesEndsAtItsFirstStep) {
    Counter living;
    WavesSpawner spawner(living);
    spawner.Run(Wave("nobody"));
    spawner.FixedUpdateProcedural();
    EXPECT_FALSE(spawner.IsOngoing());
    EXPECT_EQ(living.Value(), 0);
}

TEST_F(SpawnerTest, NoSpawnWhileMoreThanTheLimitLive) {
    Counter living;
    WavesSpawner spawner(living);
    // The row lasts 0 s, so no pace holds the 1700 enemies back and the limit alone stops the
    // first step.
    spawner.Run(Wave("crowd"));
    spawner.FixedUpdateProcedural();
    // At exactly the limit one more still comes.
    EXPECT_EQ(living.Value(), WavesSpawner::EnemiesLimit + 1);
    spawner.FixedUpdateProcedural();
    EXPECT_EQ(living.Value(), WavesSpawner::EnemiesLimit + 1);
    // Two deaths bring the count to one below the limit, so the next step releases two and ends at
    // one above it again.
    living.Decreese();
    living.Decreese();
    spawner.FixedUpdateProcedural();
    EXPECT_EQ(living.Value(), WavesSpawner::EnemiesLimit + 1) << "the held-back enemies come out at once";
}

TEST_F(SpawnerTest, AStoppedSpawnerReleasesNothing) {
    Counter living;
    WavesSpawner spawner(living);
    // Without the stop, the first step of this row would release two enemies.
    spawner.Run(Wave("burst"));
    spawner.Stop();
    spawner.FixedUpdateProcedural();
    EXPECT_EQ(living.Value(), 0);
}

} // namespace
} // namespace bridgehold
