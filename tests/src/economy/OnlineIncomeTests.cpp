/*
 * Checks the two ways gold comes in online: a payment per kill, and a rate per second worked out
 * from the damage of the towers on the grid. Kills reach the income through the death queue's
 * event or AddGold; the rate comes from CalculateGoldPerSecond, called directly or set off by a
 * tower taking its cell's stats. The multiplier in GlobalUpgrades scales both, and the label shows
 * which way the rate went.
 */
#include "engine/core/Log.h"
#include "src/foundation/content/ContentImportManager.h"
#include "src/towers/GlobalUpgrades.h"
#include "tests/src/economy/IncomeFixture.h"

#include <gtest/gtest.h>

namespace bridgehold::testing {
namespace {

// The wall adds no damage and so stands for a worthless grid; the other two towers attack.
constexpr int kWall = 0;
constexpr int kTurret = 10;
constexpr int kTesla = 30;

// The shipped level-0 enemy has 30 health, worth one gold a point.
constexpr double kLevel0Price = 30;

// Gold per second per point of damage per second, as the Settings table and the online
// multiplier make it (in the single precision the income works in).
double GoldPerDamage(float onlineMultiplier) {
    const ContentImportManager& content = ContentImportManager::Instance();
    // The product is formed in float and widened only at the end. Multiplying in double would
    // round differently and could miss the few last-place units EXPECT_DOUBLE_EQ allows.
    return static_cast<double>(content.GetDataFloat("Settings", "EnemyHpToGold", "Value") * onlineMultiplier *
                               content.GetDataFloat("Settings", "GoldPerSecondMultiplier", "Value"));
}

TEST_F(IncomeTest, AKillPaysTheEnemysHealthInGoldTimesTheOnlineMultiplier) {
    // The result is dropped on purpose: asking for level 0 announces its gold value. Without it
    // the kill would pay nothing, as with level 7 in the next test.
    EnemiesRepo::Instance()[0];
    struct Case {
        float multiplier;
        double paid;
    };
    // A multiplier of 1 pays 30 and one of 2 pays 60; each payment is measured from the balance
    // just before it, so the cases don't add up.
    for (const Case c : {Case{1, kLevel0Price}, Case{2, 2 * kLevel0Price}}) {
        GlobalUpgrades::Instance().OnlineIncomeMultiplier = c.multiplier;
        const Gold before = m_wallet->Gold();
        m_deathQueue->OnEnemyDeathGoldAdd.Invoke(0);
        EXPECT_DOUBLE_EQ((m_wallet->Gold() - before).Value(), c.paid) << c.multiplier;
    }
}

TEST_F(IncomeTest, AKillOfALevelNeverAnnouncedPaysNothingAndIsReported) {
    const Gold before = m_wallet->Gold();
    m_income->AddGold(7);
    EXPECT_EQ(m_wallet->Gold(), before);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "no gold value for enemy level 7"));
}

TEST_F(IncomeTest, WallsAloneAreWorthNothing) {
    TowerOnCell(kWall, 0);
    m_income->CalculateGoldPerSecond();
    EXPECT_EQ(m_income->AllTowerDMG(), Gold::Zero);
    EXPECT_EQ(m_income->GoldPerSecond(), Gold::Zero);
    EXPECT_EQ(m_text->GetText(), "<size=80%>DMG:</size>0/s");
}

TEST_F(IncomeTest, GoldPerSecondIsTheAttackersDamagePerSecondTimesTheMultipliers) {
    const Tower& turret = TowerOnCell(kTurret, 0);
    const Tower& tesla = TowerOnCell(kTesla, 1);
    TowerOnCell(kWall, 2);
    // A tower still starting adds nothing yet.
    m_gridUpgrades->GridCells()[3]->SetObject(&m_towerManager->InstantiateTower(kTurret, false).Object());
    int calculations = 0;
    const engine::Subscription counting = m_income->OnDpsCalculation.Subscribe([&calculations] { ++calculations; });

    m_income->CalculateGoldPerSecond();
    const double damage = turret.GetAttackSpeed() * static_cast<float>(turret.GetAttackDamage()) +
                          tesla.GetAttackSpeed() * static_cast<float>(tesla.GetAttackDamage());
    ASSERT_GT(damage, 0);
    EXPECT_DOUBLE_EQ(m_income->AllTowerDMG().Value(), damage);
    EXPECT_DOUBLE_EQ(m_income->GoldPerSecond().Value(), damage * GoldPerDamage(1));

    GlobalUpgrades::Instance().OnlineIncomeMultiplier = 2;
    // Doubling the multiplier must double the gold but leave the damage total alone, as the
    // multiplier comes in after the sum.
    m_income->CalculateGoldPerSecond();
    EXPECT_DOUBLE_EQ(m_income->AllTowerDMG().Value(), damage);
    EXPECT_DOUBLE_EQ(m_income->GoldPerSecond().Value(), damage * GoldPerDamage(2));
    EXPECT_EQ(calculations, 2);
}

TEST_F(IncomeTest, ATowerTakingItsCellsStatsUpdatesGoldPerSecondByItself) {
    ASSERT_EQ(m_income->GoldPerSecond().Value(), 0);
    const Tower& turret = TowerOnCell(kTurret, 0);
    // CalculateGoldPerSecond is not called here; the tower has to set off the calculation itself.
    Frames(2);
    EXPECT_DOUBLE_EQ(m_income->GoldPerSecond().Value(),
                     turret.GetAttackSpeed() * static_cast<float>(turret.GetAttackDamage()) * GoldPerDamage(1));
}

TEST_F(IncomeTest, TheLabelFlashesTheWayGoldPerSecondWent) {
    struct Case {
        double old;
        double now;
        glm::vec4 flash;
    };
    const glm::vec4 white{1, 1, 1, 1};
    for (const Case c : {Case{5, 3, {1, 0, 0, 1}}, Case{3, 5, {0, 1, 0, 1}}, Case{4, 4, white}}) {
        m_income->SetGoldPerSecond(Gold(c.old));
        // The order matters: the old rate is saved between the two settings, because saving after
        // the second would leave no difference and a white label.
        m_income->SaveOldGold();
        m_income->SetGoldPerSecond(Gold(c.now));
        m_view->UpdateDPSView();
        // The flash is still at full colour after 9 frames and back to white after 19, so the next
        // case starts from white.
        Frames(9);
        EXPECT_EQ(m_text->Color(), c.flash) << c.old << " -> " << c.now;
        Frames(10);
        EXPECT_EQ(m_text->Color(), white) << c.old << " -> " << c.now;
    }
}

} // namespace
} // namespace bridgehold::testing
