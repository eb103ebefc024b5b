#include "src/foundation/content/ContentImportManager.h"
#include "src/foundation/content/ContentSettings.h"
#include "src/waves/Wave.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace bridgehold {
namespace {

// The game's own tables rather than a test's.
using ShippedWavesTest = engine::testing::EngineTest;

TEST_F(ShippedWavesTest, EveryWaveRowCanBePlayedAndEveryFifthHasABoss) {
    const ContentImportManager& content = ContentImportManager::Instance();
    const int lastWave = ContentSettings::Instance().IdOfLastWaves;
    ASSERT_GT(lastWave, 0);
    for (int row = -1; row <= lastWave; ++row) {
        const Wave wave(std::to_string(row));
        // A wave without enemies or time would end at once or spawn everything in one step.
        EXPECT_GT(wave.GetSumOfEnemies(), 0) << "row " << row;
        EXPECT_GT(wave.TimeDuration, 0) << "row " << row;
        bool hasBoss = false;
        for (const EnemiesGroup& group : wave.EnemiesGroups) {
            EXPECT_GT(group.Num, 0) << "row " << row;
            hasBoss = hasBoss || content.GetDataInt("Enemies", std::to_string(group.Id), "isBoss") == 1;
        }
        EXPECT_EQ(hasBoss, row > 0 && row % 5 == 0) << "row " << row;
    }
}

} // namespace
} // namespace bridgehold
