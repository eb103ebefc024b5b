#include "src/repair/TowerRepairManager.h"

#include "src/foundation/currency/ResourceManager.h"
#include "src/repair/RepairIncreaser.h"
#include "src/towers/Tower.h"
#include "tests/src/towers/TowerFixture.h"
#include "tests/src/waves/WavesFixture.h"

#include <gtest/gtest.h>

namespace bridgehold {
namespace {

// The shipped tables: a health point of a level-1 turret (id 10) costs 0.5 gold, one of a
// level-1 tesla (id 30) 2. No wave runs, so there is no surcharge.
class TowerRepairTest : public testing::TowerTest {
protected:
    TowerRepairTest() {
        engine::SceneObject& managers = m_engine.CreateObject("RepairManagers");
        m_wallet = &managers.AddComponent<ResourceManager>(1.0f);
        m_repairs = &managers.AddComponent<TowerRepairManager>();
        Frames(1);
    }

    ResourceManager* m_wallet = nullptr;
    TowerRepairManager* m_repairs = nullptr;
};

TEST_F(TowerRepairTest, ARepairGoesAsFarAsTheGoldAndPaysWhatItRestores) {
    struct Case {
        const char* name;
        int id;
        float health;
        double gold;
        float healthAfter;
        double paid;
    };
    const Case cases[] = {
        {"full repair", 10, 0.5f, 1000, 1.0f, 25},
        {"a dearer kind", 30, 0.5f, 1000, 1.0f, 100},
        {"partial: the gold buys 20 points", 10, 0.5f, 10, 0.7f, 10},
        {"exactly the price", 10, 0.5f, 25, 1.0f, 25},
        {"full health costs nothing", 10, 1.0f, 1000, 1.0f, 0},
        {"no gold repairs nothing", 10, 0.5f, 0, 0.5f, 0},
    };
    for (const Case& c : cases) {
        Tower& tower = InitializedTower(c.id);
        tower.SetCurrentHealthPercent(c.health);
        m_wallet->SetGold(c.gold);
        const Gold paid = m_repairs->RepairTower(tower);
        EXPECT_NEAR(paid.Value(), c.paid, 1e-4) << c.name;
        EXPECT_NEAR(m_wallet->Gold().Value(), c.gold - c.paid, 1e-4) << c.name;
        EXPECT_NEAR(tower.GetCurrentHealthPercent(), c.healthAfter, 0.01f) << c.name;
        m_towerManager->DestroyTower(tower, false, true);
    }
}

TEST_F(TowerRepairTest, ThePriceCoversOnlyThePointsMissing) {
    Tower& tower = InitializedTower(10);
    tower.SetCurrentHealthPercent(0.5f);
    EXPECT_DOUBLE_EQ(m_repairs->RepairCost(tower, 1).Value(), 0.5 * static_cast<double>(50.0f));
    EXPECT_EQ(m_repairs->RepairCost(tower, 0.5f), Gold::Zero);
    EXPECT_EQ(m_repairs->RepairCost(tower, 0.2f), Gold::Zero) << "below the current health";
}

using RepairIncreaserTest = testing::WavesTest;

// The test settings raise the price by 0.5 per whole health bar repaired in a wave.
TEST_F(RepairIncreaserTest, RepairsDuringAWaveMakeTheNextOnesDearerUntilItEnds) {
    TowerAt({0, 0, 0}); // waves start only with a defence on the grid
    WavesManager& waves = StartedWavesManager();
    RepairIncreaser increaser;
    engine::SceneObject& holder = m_engine.CreateObject("Increaser");
    auto& starter = holder.AddComponent<engine::Component>();
    starter.StartTask(increaser.Initialize());

    increaser.Increase(0.5f);
    EXPECT_FLOAT_EQ(increaser.Multiplier(), 1) << "between waves a repair pays the base price";

    ASSERT_TRUE(waves.TryToStartNext());
    increaser.Increase(0.5f);
    EXPECT_FLOAT_EQ(increaser.Multiplier(), 1.25f);
    increaser.Increase(0.2f);
    EXPECT_FLOAT_EQ(increaser.Multiplier(), 1.35f);

    waves.EndWaveAndKillAllEnemies();
    Frames(1); // the wave's end is announced once its statistics are reset
    EXPECT_FLOAT_EQ(increaser.Multiplier(), 1);
}

} // namespace
} // namespace bridgehold
