#include "engine/core/Log.h"
#include "tests/src/game/save/SaveFixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace bridgehold::testing {
namespace {

using engine::Log;
using engine::LogLevel;

// Health is whole points and the tower rounds a fraction down when it takes one, so a restored
// tower may stand one point lower than it was saved.
void ExpectSameHealth(const Tower& tower, float savedFraction) {
    EXPECT_NEAR(tower.GetCurrentHealthPercent(), savedFraction, 1.0f / static_cast<float>(tower.GetMaxHealth()));
}

TEST_F(SaveTest, DiscardsAtStartASaveOfATutorialThatNeverBegan) {
    struct Case {
        int tutorialStep;
        bool completed;
        const char* version;
        bool applied;
    };
    const Case cases[] = {
        {0, false, "1.0.0", false},
        {0, true, "1.0.0", true},
        {3, false, "1.0.0", true},
        {3, false, "0.9", false},
        {12, true, "0.9", true},
    };
    for (const Case& save : cases) {
        m_wallet->SetGold(1);
        WriteSave({{"Gold", 777}, {"Version", save.version}, {"TutorialStep", save.tutorialStep},
                   {"isTutorialCompleted", save.completed}});
        SaveUtility& utility = SaveUtility::Instance();
        utility.LoadData(true);
        const std::string label = std::string(save.version) + " step " + std::to_string(save.tutorialStep);
        EXPECT_EQ(m_wallet->Gold(), Gold(save.applied ? 777 : 1)) << label;
        EXPECT_EQ(utility.TutorialStep(), save.applied ? save.tutorialStep : 0) << label;
        EXPECT_EQ(utility.isTutorialCompleted(), save.applied && save.completed) << label;
    }
}

TEST_F(SaveTest, AGameSavedAndLoadedComesBackWhole) {
    m_wallet->SetGold(Gold(12345.5));
    m_wallet->SetPremium(Premium(42));
    Cell(0).SetLevel(3);
    Cell(2).SetLevel(0);
    const float health = [&] {
        Tower& tower = TowerOnCell(14, 2);
        tower.SetCurrentHealthPercent(0.5f);
        return tower.GetCurrentHealthPercent();
    }();
    GlobalUpgrades::Instance().Turret.DamageMultiplier = 2;
    SaveUtility::Instance().Save();

    // A new run of the game: fresh managers' state.
    for (GridCell* cell : m_gridUpgrades->GridCells()) {
        cell->SetLevel(GridCell::LockedCode);
    }
    m_wallet->SetGold(Gold(0));
    m_wallet->SetPremium(Premium(0));
    GlobalUpgrades::Instance() = GlobalUpgrades();
    // The game's own save, untouched: with no tutorial in the game it must not count as an
    // unfinished first game.
    EXPECT_EQ(ReadSave()["isTutorialCompleted"], true);

    SaveUtility::Instance().LoadData(true);
    Frames(3);
    EXPECT_EQ(m_wallet->Gold(), Gold(12345.5));
    EXPECT_EQ(m_wallet->Premium(), Premium(42));
    EXPECT_EQ(Cell(0).Level(), 3);
    EXPECT_EQ(Cell(1).Level(), GridCell::LockedCode);
    ASSERT_NE(Cell(2).Tower(), nullptr);
    EXPECT_EQ(Cell(2).Tower()->ID, 14);
    ExpectSameHealth(*Cell(2).Tower(), health);
    EXPECT_EQ(GlobalUpgrades::Instance().Turret.DamageMultiplier, 2);
}

TEST_F(SaveTest, ALostWaveTakesTheTowersBackButKeepsMoneyAndGrid) {
    Cell(0).SetLevel(0);
    Cell(1).SetLevel(0);
    Tower& saved = TowerOnCell(14, 0);
    saved.SetCurrentHealthPercent(0.4f);
    const float savedHealth = saved.GetCurrentHealthPercent();
    m_wallet->SetGold(Gold(500));
    SaveUtility::Instance().Save();

    // During the wave: a tower bought, a cell upgraded, the saved tower hurt, gold spent.
    TowerOnCell(3, 1);
    Cell(0).SetLevel(5);
    saved.SetCurrentHealthPercent(0.1f);
    m_wallet->SetGold(Gold(20));

    SaveUtility::Instance().LoadDataAfterLoseWave();
    Frames(3);
    ASSERT_NE(Cell(0).Tower(), nullptr);
    EXPECT_EQ(Cell(0).Tower()->ID, 14);
    ExpectSameHealth(*Cell(0).Tower(), savedHealth);
    EXPECT_EQ(Cell(1).Tower(), nullptr);
    EXPECT_EQ(Cell(0).Level(), 5);
    EXPECT_EQ(m_wallet->Gold(), Gold(20));
}

TEST_F(SaveTest, LoadingWithoutASaveChangesNothing) {
    m_wallet->SetGold(Gold(9));
    SaveUtility& utility = SaveUtility::Instance();
    EXPECT_FALSE(utility.SaveExist());
    utility.LoadData(true);
    utility.LoadDataAfterLoseWave();
    EXPECT_EQ(m_wallet->Gold(), Gold(9));
    EXPECT_FALSE(Log::Contains(LogLevel::Error, ""));
}

TEST_F(SaveTest, ABrokenSaveIsKeptAsideAndTheGameStartsFresh) {
    engine::WriteFileAtomically(BrokenPath(), "an older broken save");
    engine::WriteFileAtomically(SavePath(), "{\"Gold\":12,\"Premi");
    m_wallet->SetGold(Gold(1));
    SaveUtility& utility = SaveUtility::Instance();
    ASSERT_TRUE(utility.SaveExist());

    utility.LoadData(true);
    EXPECT_FALSE(utility.SaveExist());
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(engine::ReadWholeFile(BrokenPath()), "{\"Gold\":12,\"Premi");
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "data.json.broken"));
    EXPECT_EQ(m_wallet->Gold(), Gold(1));
    EXPECT_EQ(utility.TutorialStep(), 0);

    utility.Save();
    EXPECT_TRUE(utility.SaveExist());
    EXPECT_EQ(ReadSave()["Gold"], 1.0);
    EXPECT_EQ(engine::ReadWholeFile(BrokenPath()), "{\"Gold\":12,\"Premi");
}

TEST_F(SaveTest, AFailedWriteLeavesTheLastSave) {
    m_wallet->SetGold(Gold(100));
    SaveUtility::Instance().Save();
    const auto before = engine::ReadWholeFile(SavePath());
    // The temporary file cannot be created where a folder of its name stands.
    std::filesystem::create_directory(m_folder / "data.json.tmp");

    m_wallet->SetGold(Gold(5));
    SaveUtility::Instance().Save();
    EXPECT_EQ(engine::ReadWholeFile(SavePath()), before);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "could not be saved"));
}

// A process killed at any moment of its saving leaves a file that is either the old save or the
// new one, never a mix or a cut-off text.
TEST_F(SaveTest, ASaveInterruptedByAKillLeavesTheOldOrTheNewFile) {
    for (int round = 0; round < 20; ++round) {
        m_wallet->SetGold(Gold(1));
        SaveUtility::Instance().Save();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                m_wallet->SetGold(Gold(i % 2 == 0 ? 2 : 1));
                SaveUtility::Instance().Save();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200 * round));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        const auto text = engine::ReadWholeFile(SavePath());
        ASSERT_TRUE(text.has_value());
        const Json save = Json::parse(*text, nullptr, false);
        ASSERT_TRUE(save.is_object()) << "round " << round << ": " << *text;
        EXPECT_TRUE(save["Gold"] == 1.0 || save["Gold"] == 2.0) << *text;
    }
}

} // namespace
} // namespace bridgehold::testing
