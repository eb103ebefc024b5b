/*
 * Checks when the game counts as lost, what follows a loss, and what losing focus or rating the
 * game does. Towers are placed and destroyed through the fixture's managers, and frames are run to
 * let the delay after a loss pass. The lost flag is set at once; about two seconds later the
 * wave-lost event is raised, the lose screen shows and the save point is loaded. The fixture
 * counts the event, so a test can see that one loss is handled once.
 */
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "src/enemies/KillAllSystem.h"
#include "tests/src/game/GameFlowFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace bridgehold::testing {
namespace {

class LossTest : public GameFlowTest {
protected:
    LossTest() {
        // Keep stores the subscription with the gameplay manager, so counting goes on after this
        // constructor ends.
        m_gameplay->Keep(m_gameplay->OnWaveLost.Subscribe([this] { ++m_losses; }));
    }

    void Destroy(Tower& tower) { m_towerManager->DestroyTower(tower, false, true); }
    // The system is not in the world until something kills all enemies. GetSystem throws for a
    // missing system, so the exception stands for the answer no.
    static bool KilledAll() {
        try {
            World().GetSystem<KillAllSystem>();
            return true;
        } catch (const engine::ecs::WorldError&) {
            return false;
        }
    }

    int m_losses = 0;
};

TEST_F(LossTest, TheGameIsLoadedFreshWithoutASave) {
    EXPECT_TRUE(GameplayManager::HasLoadedGame());
    EXPECT_FALSE(m_gameplay->IsGameLost());
    // Loading a fresh game must not write a save by itself.
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(LossTest, TheLastTowerFallingInAWaveLosesItOnce) {
    Tower& first = DefenceOn(0, kTurret);
    Tower& second = DefenceOn(1, kWall);
    m_waves->StartNext();

    Destroy(first);
    EXPECT_FALSE(m_gameplay->IsGameLost()) << "a tower still stands";
    Destroy(second);
    EXPECT_TRUE(m_gameplay->IsGameLost());
    EXPECT_FALSE(m_deathQueue->EnemiesGiveGold);
    EXPECT_FALSE(m_deathQueue->EnemiesExplosions);

    // Both calls repeat a loss that is already under way. The 130 frames outlast the delay, and
    // the event must still have come just once.
    m_gameplay->LoseGame();
    m_gameplay->CheckEndOfGameCondition(true);
    Frames(130);
    EXPECT_EQ(m_losses, 1);
}

TEST_F(LossTest, TheLastTowerFallingBetweenWavesKillsTheEnemiesInstead) {
    struct Case {
        bool isOnGrid;
        bool killsAll;
    };
    // The kill-all system stays in the world once made, so the case that makes it comes last.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        // No wave has started, so neither case loses the game; the flag passed in decides whether
        // the enemies are killed.
        m_gameplay->CheckEndOfGameCondition(c.isOnGrid);
        EXPECT_EQ(KilledAll(), c.killsAll) << c.isOnGrid;
        EXPECT_FALSE(m_gameplay->IsGameLost());
    }
}

TEST_F(LossTest, AfterTwoSecondsTheLoseScreenShowsAndTheSavePointComesBack) {
    Tower& turret = DefenceOn(0, kTurret);
    Frames(2);
    turret.SetCurrentHealthPercent(0.4f);
    // Read before the wave starts, because the wave start writes the save that the restored tower
    // is compared with.
    const int savedHealth = turret.GetCurrentHealth();
    m_waves->StartNext();
    ASSERT_TRUE(std::filesystem::exists(SavePath())) << "a wave start is a save point";
    // Set after the save was written, so the later check shows whether loading the save point
    // touches the gold.
    m_wallet->SetGold(Gold(777));

    Destroy(turret);
    // After 115 frames nothing has happened yet, and after ten more everything has, which brackets
    // the two seconds at 60 frames a second.
    Frames(115);
    EXPECT_FALSE(m_loseScreen->IsLoseScreenActivate());
    EXPECT_EQ(m_losses, 0);
    EXPECT_TRUE(m_waves->WaveIsOngoing());
    Frames(10);
    EXPECT_TRUE(m_loseScreen->IsLoseScreenActivate());
    EXPECT_EQ(m_losses, 1);
    EXPECT_FALSE(m_waves->WaveIsOngoing());
    EXPECT_EQ(m_waves->CurrentWaveNumber(), 0) << "the lost wave is played again";

    Frames(3);
    // The tower is fetched from the cell again, because the reference taken at the start belongs
    // to the destroyed one.
    const Tower* restored = Cell(0).Tower();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->ID, kTurret);
    EXPECT_EQ(restored->GetCurrentHealth(), savedHealth);
    EXPECT_EQ(m_wallet->Gold(), Gold(777)) << "money stays as it is";
    EXPECT_TRUE(m_deathQueue->EnemiesGiveGold) << "with nobody left to die, kills pay again";
    EXPECT_TRUE(m_gameplay->IsGameLost()) << "until the lose screen is tapped";
    m_gameplay->StartGame();
    EXPECT_FALSE(m_gameplay->IsGameLost());
}

TEST_F(LossTest, LosingFocusSavesOnlyBetweenWaves) {
    DefenceOn(0, kTurret);
    m_waves->StartNext();
    // The wave start has just written a save, so the file is removed to make a later write
    // visible.
    std::filesystem::remove(SavePath());
    engine::Application::SetFocus(false);
    engine::Application::SetPaused(true);
    EXPECT_FALSE(std::filesystem::exists(SavePath())) << "mid-wave state is no save point";

    m_waves->EndWaveAndKillAllEnemies();
    // Undoes the pause and the loss of focus, so that the next call takes focus away again, this
    // time between waves.
    engine::Application::SetPaused(false);
    engine::Application::SetFocus(true);
    engine::Application::SetFocus(false);
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
}

// A window of a later part of the game, as the registry sees it.
class OpenPanel : public engine::Component, public IPanelView {
public:
    bool open = true;
    bool IsOpen() const override { return open; }
    void Close() override { open = false; }
};

TEST_F(LossTest, LosingFocusClosesTheOpenPanels) {
    auto& shop = m_engine.CreateObject("Shop").AddComponent<OpenPanel>();
    m_references->m_shop = engine::RefTo(shop);
    engine::Application::SetFocus(false);
    EXPECT_FALSE(shop.open);
    EXPECT_FALSE(m_references->IsUIOpen());
    // Focus is static application state, so the test puts it back.
    engine::Application::SetFocus(true);
}

TEST_F(LossTest, OnlyRatingIsRemembered) {
    m_gameplay->SetIsGameRated(false);
    // Passing false leaves no key in the preferences; passing true writes 1.
    EXPECT_FALSE(engine::Application::Preferences().HasKey(GameplayManager::GameRatedKey));
    m_gameplay->SetIsGameRated(true);
    EXPECT_TRUE(m_gameplay->IsGameRated());
    EXPECT_EQ(engine::Application::Preferences().GetInt(GameplayManager::GameRatedKey), 1);
}

} // namespace
} // namespace bridgehold::testing
