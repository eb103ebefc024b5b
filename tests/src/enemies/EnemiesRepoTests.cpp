/*
 * Checks that enemy kinds are announced once, on first use, and that only ordinary kinds with a
 * chance enter the random draw. The fixture receives a four-row table, and the tests reach the
 * repo and the shuffle through their shared instances. They rely on both starting fresh, with
 * nothing announced and nothing unlocked before a test's first call.
 */
#include "src/enemies/EnemiesRepo.h"

#include "engine/core/Log.h"
#include "src/enemies/EnemiesShuffle.h"
#include "src/enemies/EnemyCreator.h"
#include "src/foundation/utilities/RandFromSet.h"
#include "tests/src/enemies/EnemiesFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace bridgehold {
namespace {

using testing::EnemyKindRow;

// Level 0 and 3 plain with thresholds 0.6 and 0.2, 1 a likely boss, 2 never drawn.
std::vector<EnemyKindRow> ShuffleKinds() {
    std::vector<EnemyKindRow> kinds(4);
    for (int i = 0; i < 4; ++i) {
        kinds[static_cast<std::size_t>(i)].level = i;
    }
    // Level 3 gets the smaller probability so that ascending probability, {3, 0}, cannot be
    // mistaken for ascending level, {0, 3}.
    kinds[0].probability = 0.6f;
    kinds[1].isBoss = 1;
    kinds[1].probability = 0.9f;
    kinds[2].probability = 0;
    kinds[3].probability = 0.2f;
    return kinds;
}

class EnemiesRepoTest : public testing::EnemiesTest {
protected:
    EnemiesRepoTest() : EnemiesTest(ShuffleKinds()) {}

    EnemiesShuffle& Shuffle() { return EnemiesShuffle::Instance(); }
};

TEST_F(EnemiesRepoTest, AKindIsMentionedOnceHoweverOftenItIsAskedFor) {
    std::vector<int> mentioned;
    EnemiesRepo& repo = EnemiesRepo::Instance();
    const engine::Subscription mentioning = repo.OnNewEnemyMention.Subscribe([&](int level) {
        mentioned.push_back(level);
        EXPECT_NE(repo.GetSpriteMeshEnemy(level), nullptr) << "the creator is in place when it is announced";
    });
    // Kind 3 is first asked for here and announced once, though both accessors are used. The later
    // repo[3], and the spawn of kind 0 after repo[0], add nothing, which leaves {3, 0}.
    EXPECT_EQ(&repo[3], &repo.GetEnemy(3));
    repo[0];
    repo[3];
    Spawn(0, {});
    EXPECT_EQ(mentioned, (std::vector<int>{3, 0}));
    EXPECT_EQ(repo.TotalNumberOfEnemiesKinds(), 4);
}

TEST_F(EnemiesRepoTest, OnlyOrdinaryKindsWithAChanceJoinTheDraw) {
    EXPECT_FALSE(Shuffle().Randable());
    EXPECT_THROW(Shuffle().RandUnlocked(), RandFromSetException);

    // Level 1 has a chance of 0.9, so only its boss flag can keep it out. The second 3 tests the
    // repeat.
    for (const int level : {1, 2, 3, 0, 3}) {
        Shuffle().Unlock(level);
    }
    EXPECT_TRUE(Shuffle().Randable());
    EXPECT_EQ(Shuffle().GetUnlockedEnemiesArray(), (std::vector<int>{3, 0}))
        << "no boss, no kind without a chance, no repeat; in ascending probability";
    for (int i = 0; i < 200; ++i) {
        const int drawn = Shuffle().RandUnlocked();
        ASSERT_TRUE(drawn == 0 || drawn == 3) << drawn;
    }

    Shuffle().ResetForPrestige();
    EXPECT_FALSE(Shuffle().Randable());
}

TEST_F(EnemiesRepoTest, ASavedListIsUnlockedInOrderAndAMissingOneChangesNothing) {
    Shuffle().Unlock(3);
    Shuffle().UnlockEnemies(std::nullopt);
    EXPECT_EQ(Shuffle().GetUnlockedEnemiesArray(), std::vector<int>{3});
    const auto& lines = engine::Log::Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const engine::LogLine& line) {
        return line.level == engine::LogLevel::Warning && line.text == "EnemiesShuffle - save doesn't exist";
    }));

    // 3 is already unlocked and 1 is a boss, so only 0 is new. It sorts after 3 because 0.6
    // exceeds 0.2.
    Shuffle().UnlockEnemies(std::vector<int>{0, 1, 3});
    EXPECT_EQ(Shuffle().GetUnlockedEnemiesArray(), (std::vector<int>{3, 0}));
}

} // namespace
} // namespace bridgehold
