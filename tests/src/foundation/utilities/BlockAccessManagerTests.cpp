/*
 * Checks that tokens carrying blocking flags turn off the matching permission queries for as long
 * as they are held. A table pairs seven flags with the query each should block, and the fixture
 * counts how many of those queries still answer yes, so a test sees both the blocked query and any
 * side effect on the others. Tests add shared tokens to the one manager instance, then remove
 * them, change them or let them expire.
 */
#include "src/foundation/utilities/BlockAccessManager.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace bridgehold {
namespace {

using Query = bool (BlockAccessManager::*)() const;

// Pointers to members let one loop set a flag and call its query without naming either.
struct FlagCase {
    const char* name;
    bool BlockAccessToken::*flag;
    Query query;
};

// A new flag with a query of its own needs a row here, and the expected counts of 7 and 6 change
// with it.
const FlagCase kFlags[] = {
    {"aiming", &BlockAccessToken::BlockAiming, &BlockAccessManager::CanAim},
    {"tower drag", &BlockAccessToken::BlockTowerDrag, &BlockAccessManager::CanDragTowers},
    {"repair", &BlockAccessToken::BlockRepairMode, &BlockAccessManager::CanRepairtowers},
    {"grid", &BlockAccessToken::BlockGridMode, &BlockAccessManager::CanUpgradeGrid},
    {"quick-time event", &BlockAccessToken::BlockQuickTimeEvent, &BlockAccessManager::CanClickQuickTimeEvent},
    {"between-waves spawning", &BlockAccessToken::BlockSpawningBetweenWaves, &BlockAccessManager::CanSpawnBetweenWaves},
    {"shredder", &BlockAccessToken::BlockShredder, &BlockAccessManager::CanShredTowers},
};

class BlockAccessManagerTest : public engine::testing::EngineTest {
protected:
    static BlockAccessManager& Manager() { return BlockAccessManager::Instance(); }
    static int AllowedCount() {
        int allowed = 0;
        for (const FlagCase& c : kFlags) {
            allowed += (Manager().*c.query)() ? 1 : 0;
        }
        return allowed;
    }
};

TEST_F(BlockAccessManagerTest, EachFlagBlocksExactlyItsOwnQuery) {
    EXPECT_EQ(AllowedCount(), 7);
    for (const FlagCase& c : kFlags) {
        auto token = std::make_shared<BlockAccessToken>();
        token.get()->*c.flag = true;
        Manager().AddToken(token);
        EXPECT_FALSE((Manager().*c.query)()) << c.name;
        // Six of seven, with this query already known to be false, proves that no other query was
        // blocked.
        EXPECT_EQ(AllowedCount(), 6) << c.name;
        // Without this removal the flags would pile up, and the next pass would count 5 instead of
        // 6.
        Manager().RemoveToken(token);
        EXPECT_EQ(AllowedCount(), 7) << c.name;
    }
}

TEST_F(BlockAccessManagerTest, CameraPanningFlagBlocksNothing) {
    auto token = std::make_shared<BlockAccessToken>();
    token->BlockCameraPanning = true;
    Manager().AddToken(token);
    EXPECT_EQ(AllowedCount(), 7);
}

TEST_F(BlockAccessManagerTest, BlockedWhileAnyHolderKeepsItsToken) {
    auto tutorial = std::make_shared<BlockAccessToken>();
    auto prestige = std::make_shared<BlockAccessToken>();
    tutorial->BlockTowerDrag = true;
    prestige->BlockTowerDrag = true;
    Manager().AddToken(tutorial);
    Manager().AddToken(prestige);
    Manager().RemoveToken(tutorial);
    EXPECT_FALSE(Manager().CanDragTowers());
    Manager().RemoveToken(prestige);
    EXPECT_TRUE(Manager().CanDragTowers());
}

TEST_F(BlockAccessManagerTest, ATokenIsHeldOnceHowEverOftenItIsAdded) {
    auto token = std::make_shared<BlockAccessToken>();
    token->BlockAiming = true;
    Manager().AddToken(token);
    Manager().AddToken(token);
    // One removal undoes two additions, so a token is either held or not; additions are not
    // counted.
    Manager().RemoveToken(token);
    EXPECT_TRUE(Manager().CanAim());
    Manager().RemoveToken(token);  // not held: no effect
    EXPECT_TRUE(Manager().CanAim());
}

TEST_F(BlockAccessManagerTest, HolderChangesFlagsWhileHoldingTheToken) {
    auto token = std::make_shared<BlockAccessToken>();
    Manager().AddToken(token);
    EXPECT_TRUE(Manager().CanShredTowers());
    // The flag changes after the token was added, so the manager has to read flags when it is
    // queried and not copy them in AddToken.
    token->BlockShredder = true;
    EXPECT_FALSE(Manager().CanShredTowers());
    token->BlockShredder = false;
    EXPECT_TRUE(Manager().CanShredTowers());
}

TEST_F(BlockAccessManagerTest, ATokenWhoseHolderIsGoneStopsBlocking) {
    auto token = std::make_shared<BlockAccessToken>();
    token->BlockGridMode = true;
    Manager().AddToken(token);
    // Drops the test's only shared pointer without calling RemoveToken. The grid opens again only
    // if the manager does not keep the token alive itself.
    token.reset();
    EXPECT_TRUE(Manager().CanUpgradeGrid());
    Manager().AddToken(nullptr);
    EXPECT_EQ(AllowedCount(), 7);
}

} // namespace
} // namespace bridgehold
