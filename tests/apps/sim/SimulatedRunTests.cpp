#include "apps/sim/SimulatedRun.h"
#include "engine/core/Files.h"
#include "engine/core/Engine.h"
#include "src/game/save/SaveBounds.h"
#include "src/game/save/SaveData.h"
#include "src/game/save/SaveFile.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

namespace bridgehold::sim {
namespace {

// Tower ids run ten levels to a kind.
constexpr int kLevelsPerKind = 10;

// A few minutes of each policy from a fresh game past the tutorial (whose lessons hand out towers
// of their own); what it leaves in its save must be a game a player could have reached with the
// shop, the crates and merges: the game's own reader takes it unchanged, and the grid holds no
// more towers than were paid for or dropped.
TEST(SimulatedRun, LeavesOnlyASaveAPlayerCouldHaveReached) {
    for (const PolicyKind policy : {PolicyKind::Active, PolicyKind::Idle}) {
        SCOPED_TRACE(NameOf(policy));
        const std::filesystem::path folder = testing::TestFolder() / NameOf(policy);
        RunOptions options{policy, 0.05, 3, folder / "data", folder / "run.csv"};
        options.tutorial = false;
        const RunSummary run = Simulate(options);
        EXPECT_GT(run.playerActions, 0);
        EXPECT_GE(run.bestWave, 1);

        const auto text = engine::ReadWholeFile(folder / "data" / "data.json");
        ASSERT_TRUE(text.has_value());
        // The content's bounds belong to a game; this one only reads.
        engine::Engine reader(engine::EngineConfig{folder / "reader", 1});
        SaveData save;
        const SaveBounds bounds = SaveBounds::FromContent();
        EXPECT_EQ(SaveFile::Read(*text, save, bounds), std::vector<std::string>{});
        EXPECT_GE(save.Gold, 0);

        // Every purchase counter starts at 1; a level-n item is worth 2^n towers of the first level.
        long long bought = 0;
        const std::vector<int> counters = save.TowerBought.value_or(std::vector<int>{});
        for (std::size_t id = 0; id < counters.size(); ++id) {
            bought += static_cast<long long>(counters[id] - 1) << (id % kLevelsPerKind);
        }
        long long onGrid = 0;
        for (const int id : save.TowersOnGrid.value_or(std::vector<int>{})) {
            onGrid += id >= 0 ? 1LL << (id % kLevelsPerKind) : 0;
        }
        EXPECT_GT(onGrid, 0);
        EXPECT_LE(onGrid, bought + run.crateWorth);
        EXPECT_TRUE(std::filesystem::file_size(folder / "run.csv") > 0);
    }
}

} // namespace
} // namespace bridgehold::sim
