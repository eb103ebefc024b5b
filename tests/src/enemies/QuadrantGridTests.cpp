/*
 * Checks the map of taken unit squares that keeps enemies from walking into each other, into
 * towers or off the bridge, and the integer set tested at the end. A position is turned into one
 * integer key, and steps, towers and removals then mark or free keys. The grid tests share the
 * fixture's lanes, whose sides come from two tagged flags. Squares carry no record of who took
 * them, so freeing one frees it for everybody.
 */
#include "src/enemies/QuadrantGrid.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "src/enemies/OccupancySet.h"
#include "tests/src/enemies/EnemiesFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace bridgehold {
namespace {

using QuadrantGridTest = testing::EnemiesTest;

int Key(float x, float z) { return QuadrantGrid::GetHashKeyFromPosition(glm::vec2(x, z)); }

// A key is (floor(x) + 512) + (floor(z) + 512) * 1024. For x = -0.5 the floor is -1, giving column
// 511; cutting off the fraction instead would give 512 and merge the squares on both sides of
// zero. Indices from 0 to 1023 on each axis keep keys unique for coordinates from -512 up to but
// not including 512.
TEST(QuadrantGridKeys, SquaresAreUnitCellsShiftedToNonNegativeIndices) {
    EXPECT_EQ(Key(0, 0), 512 + 512 * 1024);
    EXPECT_EQ(Key(0.99f, 0.5f), Key(0, 0)) << "one square";
    EXPECT_EQ(Key(-0.5f, 0), 511 + 512 * 1024);
    EXPECT_EQ(Key(-512, -512), 0);
    EXPECT_EQ(Key(511.5f, 511.5f), 1023 + 1023 * 1024);
    EXPECT_EQ(QuadrantGrid::GetHashKeyFromPosition(glm::vec3(3, 99, -7)), Key(3, -7)) << "height does not count";
    // Far outside the bridge keys collide, but never overflow.
    EXPECT_NO_THROW(Key(std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()));
}

TEST_F(QuadrantGridTest, TheBridgeSidesComeFromTheTwoSpawnLineFlags) {
    EXPECT_FLOAT_EQ(m_lanes->LeftSideOfBridgeX(), LeftEdge);
    EXPECT_FLOAT_EQ(m_lanes->RightSideOfBridgeX(), RightEdge);
    EXPECT_EQ(m_lanes->Capacity(), QuadrantGrid::InitialSize);
}

TEST_F(QuadrantGridTest, StepsMustStayStrictlyBetweenTheSides) {
    struct Case {
        float x;
        bool allowed;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Start and end lie in the same square, so occupancy cannot refuse the step and the side check
    // alone decides. NaN is neither left nor right of a side, yet it must be refused.
    for (const Case c : {Case{LeftEdge, false}, Case{RightEdge, false}, Case{LeftEdge + 0.01f, true},
                         Case{RightEdge - 0.01f, true}, Case{LeftEdge - 1, false}, Case{nan, false}}) {
        EXPECT_EQ(m_lanes->MoveIfPossible({c.x, 0.5f}, {c.x, 0.6f}), c.allowed) << "x " << c.x;
    }
    EXPECT_FALSE(m_lanes->MoveIfPossible({0, 0}, {0, nan})) << "a step without direction goes nowhere";
    EXPECT_TRUE(m_lanes->MoveIfPossible({0, -300}, {0, -299})) << "along the bridge there is no bound";
}

TEST_F(QuadrantGridTest, AnEnemyHoldsTheSquareItStepsInto) {
    const glm::vec2 a{0.5f, 0.5f};
    const glm::vec2 b{0.5f, 1.5f};
    ASSERT_TRUE(m_lanes->MoveIfPossible(a, b));
    EXPECT_FALSE(m_lanes->IsEmpty(Key(b.x, b.y)));
    EXPECT_TRUE(m_lanes->IsEmpty(Key(a.x, a.y))) << "the square left behind is freed";

    // This step goes from square (1, 1) to square (0, 1), which the first enemy took above. The
    // next one starts and ends inside (0, 1), so it passes although the square is taken.
    EXPECT_FALSE(m_lanes->MoveIfPossible({1.5f, 1.5f}, b + glm::vec2(0.2f, 0))) << "someone else stands there";
    EXPECT_TRUE(m_lanes->MoveIfPossible(b + glm::vec2(0.1f, 0.1f), b + glm::vec2(0.2f, 0.2f)))
        << "a step within a taken square needs nothing";

    m_lanes->Remove({b.x, 7, b.y});
    EXPECT_TRUE(m_lanes->IsEmpty(Key(b.x, b.y)));
}

TEST_F(QuadrantGridTest, ATowerBlocksEightByEightSquaresOffCentreInX) {
    const glm::vec3 tower{2, 0, -5};
    m_lanes->SetDefenceObject(tower);
    int blocked = 0;
    for (int x = -10; x < 10; ++x) {
        for (int z = -15; z < 5; ++z) {
            // For the tower at x 2, z -5 this is x from -1 to 6 and z from -8 to -3: eight squares
            // by six, 48 in all. The block's middle lies at x 3, one unit beside the tower, while
            // in z it is centred on the tower.
            const bool expected = x >= 2 + 1 - 4 && x <= 2 + 1 + 3 && z >= -5 - 3 && z <= -5 + 2;
            const bool isBlocked = !m_lanes->IsEmpty(Key(x + 0.5f, z + 0.5f));
            EXPECT_EQ(isBlocked, expected) << "square " << x << ", " << z;
            blocked += isBlocked ? 1 : 0;
        }
    }
    EXPECT_EQ(blocked, 48);
}

TEST_F(QuadrantGridTest, TakingATowerAwayFreesItsWholeBlockEvenWhereEnemiesStand) {
    m_lanes->SetDefenceObject({0, 0, 0});
    ASSERT_TRUE(m_lanes->MoveIfPossible({0.5f, 4.5f}, {0.5f, 3.5f})) << "just outside the block";
    // The first tower covers rows -3 to 2 in z and this one rows -2 to 3, so the enemy's row 3
    // falls under the second block only.
    m_lanes->SetDefenceObject({0, 0, 1});  // the next row's block covers the enemy
    engine::SceneObject& towerObject = m_engine.CreateObject("Tower");
    towerObject.GetTransform().SetPosition({0, 0, 1});
    // The block is found from the object's position, so a bare object placed there is enough. Rows
    // -2 to 3 are freed, including those the first tower also covers; only its row -3 stays
    // blocked.
    m_lanes->RemoveDefenceObject(towerObject);
    EXPECT_TRUE(m_lanes->IsEmpty(Key(0.5f, 3.5f)));
    EXPECT_TRUE(m_lanes->IsEmpty(Key(0.5f, -1.5f)));
    EXPECT_FALSE(m_lanes->IsEmpty(Key(0.5f, -2.5f))) << "what only the first tower covers stays blocked";
}

TEST_F(QuadrantGridTest, ACellBlocksTheLanesUnderItsTowerAndFreesThemWhenItIsPickedUp) {
    const Tower& tower = TowerAt({2, 0, -5});
    EXPECT_FALSE(m_lanes->IsEmpty(Key(2.5f, -5.5f))) << "the tower set on its cell blocks its squares";
    GridCell* cell = GridManager::Instance()->GetListOfCells().front();
    ASSERT_EQ(cell->Tower(), &tower);
    cell->PickUpObject();
    EXPECT_TRUE(m_lanes->IsEmpty(Key(2.5f, -5.5f))) << "picked up, the way is free again";
}

TEST_F(QuadrantGridTest, TheMapGrowsAheadOfAPassWithSpareRoom) {
    m_lanes->ResizeIfNessesery(QuadrantGrid::InitialSize);
    EXPECT_EQ(m_lanes->Capacity(), QuadrantGrid::InitialSize);
    m_lanes->ResizeIfNessesery(600);
    EXPECT_EQ(m_lanes->Capacity(), 600 + QuadrantGrid::ExtraStock);
    // 700 fits into the spare room left by the request for 600, so the capacity stays as it was.
    m_lanes->ResizeIfNessesery(700);
    EXPECT_EQ(m_lanes->Capacity(), 600 + QuadrantGrid::ExtraStock);
}

TEST_F(QuadrantGridTest, WithoutExactlyTwoFlagsTheBridgeHasNoSides) {
    engine::SceneObject& third = m_engine.CreateObject("ThirdFlag");
    third.SetTag("SpawnLineFlag");
    // The log is emptied and the third flag tagged before the component is added, so the error
    // found below belongs to these new lanes and not to the fixture's own.
    engine::Log::Clear();
    engine::SceneObject& object = m_engine.CreateObject("Lanes");
    const QuadrantGrid& lanes = object.AddComponent<QuadrantGrid>();
    const auto& lines = engine::Log::Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const engine::LogLine& line) {
        return line.level == engine::LogLevel::Error &&
               line.text.find("Brak flag SpawnLineFlag na scenie.") != std::string::npos;
    }));
    EXPECT_FLOAT_EQ(lanes.LeftSideOfBridgeX(), -21.11f);
    EXPECT_FLOAT_EQ(lanes.RightSideOfBridgeX(), 5.49f);
}

// Removal moves later entries back; a wrong shift loses keys only in crowded runs, or in runs that
// wrap around the end of the table, so this compares against an ordinary set over many mixed
// operations on pools of keys: a small pool (a small table, wrapping often) and a large one. The
// keys fall on both sides of the squares near the origin, which the set keeps apart from the
// others, and on the edges between them.
TEST(OccupancySet, AgreesWithAnOrdinarySetThroughGrowthAndRemovals) {
    engine::Random::Seed(7);
    for (const int poolSize : {24, 3000}) {
        std::vector<int> pool{-1, 0, (1 << 20) - 1, 1 << 20};
        while (static_cast<int>(pool.size()) < poolSize) {
            // The remainder is cast to int before the subtraction; in unsigned arithmetic, small
            // values would wrap instead of going negative. Keys range from -2097152 to 2097151.
            // Repeats in the pool do no harm.
            pool.push_back(static_cast<int>(engine::Random::NextBits() % (1u << 22)) - (1 << 21));
        }
        OccupancySet set;
        std::set<int> reference;
        for (int i = 0; i < 40000; ++i) {
            const int key = pool[static_cast<std::size_t>(engine::Random::Range(0, poolSize))];
            // Erasing and inserting are equally likely, so the set settles near half the pool,
            // about 12 or 1500 keys, and both calls often meet keys that are present and keys that
            // are absent.
            if (engine::Random::Range(0, 2) == 0) {
                ASSERT_EQ(set.Erase(key), reference.erase(key) == 1) << poolSize << " keys, step " << i;
            } else {
                ASSERT_EQ(set.Insert(key), reference.insert(key).second) << poolSize << " keys, step " << i;
            }
            ASSERT_EQ(set.Size(), static_cast<int>(reference.size()));
            // Probing the whole pool after every step would cost 120 million lookups for the large
            // pool, so that one is probed every 500 steps only.
            if (poolSize < 100 || i % 500 == 0) {
                for (const int probe : pool) {
                    ASSERT_EQ(set.Contains(probe), reference.count(probe) == 1) << poolSize << " keys, step " << i;
                }
            }
        }
    }
    OccupancySet set;
    set.Insert(5);
    set.Release();
    EXPECT_FALSE(set.Contains(5));
    EXPECT_EQ(set.Capacity(), 0);
    EXPECT_TRUE(set.Insert(5)) << "a released set grows again";
}

} // namespace
} // namespace bridgehold
