/*
 * Runs the save utility against real files in a test's own folder, together with a wallet, a grid
 * and towers. The usual path is to set the managers, save or write a file by hand, load, let a few
 * frames pass and then look at the managers, the log and the folder. What ties the tests together
 * is that the player's bytes outlast any failure: a file that cannot be used as it stands is
 * copied aside first, and if that fails, saving is switched off.
 */
#include "engine/core/Log.h"
#include "src/game/save/BrokenSaves.h"
#include "src/game/save/SaveBounds.h"
#include "src/game/save/SaveFile.h"
#include "src/waves/WavesManager.h"
#include "tests/src/game/save/SaveFixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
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
    // The tolerance is one health point as a share of the maximum: 0.01 for a tower of 100 points.
    EXPECT_NEAR(tower.GetCurrentHealthPercent(), savedFraction, 1.0f / static_cast<float>(tower.GetMaxHealth()));
}

TEST_F(SaveTest, DiscardsAtStartASaveOfATutorialThatNeverBegan) {
    struct Case {
        int tutorialStep;
        bool completed;
        const char* version;
        bool applied;
    };
    // Step 0 without completion is discarded whatever else the save holds. The older version is
    // discarded only while the tutorial is unfinished: 0.9 fails at step 3 but passes when
    // completed.
    const Case cases[] = {
        {0, false, "1.0.0", false},
        {0, true, "1.0.0", true},
        {3, false, "1.0.0", true},
        {3, false, "0.9", false},
        {12, true, "0.9", true},
    };
    for (const Case& save : cases) {
        // Puts back a known amount, so that 1 afterwards means the save was not applied.
        m_wallet->SetGold(1);
        WriteSave({{"Gold", 777}, {"Version", save.version}, {"TutorialStep", save.tutorialStep},
                   {"isTutorialCompleted", save.completed}});
        SaveUtility& utility = SaveUtility::Instance();
        utility.LoadData(true);
        const std::string label = std::string(save.version) + " step " + std::to_string(save.tutorialStep);
        EXPECT_EQ(m_wallet->Gold(), Gold(save.applied ? 777 : 1)) << label;
        // The fourth case comes after one that left the step at 3 and still expects 0, so
        // discarding a save must also clear what an earlier load set.
        EXPECT_EQ(utility.TutorialStep(), save.applied ? save.tutorialStep : 0) << label;
        EXPECT_EQ(utility.isTutorialCompleted(), save.applied && save.completed) << label;
    }
}

TEST_F(SaveTest, AGameSavedAndLoadedComesBackWhole) {
    m_wallet->SetGold(Gold(12345.5));
    m_wallet->SetPremium(Premium(42));
    Cell(0).SetLevel(3);
    Cell(2).SetLevel(0);
    // Takes the fraction the tower really ended up with, since 0.5 may have been rounded down to
    // whole points.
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
    // The checks wait three frames, so they do not demand that the restored tower stands on its
    // cell at the moment LoadData returns.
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

    // This load is a partial one. The save has level 0 for the first cell and 500 gold, but level
    // 5 and 20 gold must stay; just the towers return to their saved state, which also removes the
    // one bought during the wave.
    SaveUtility::Instance().LoadDataAfterLoseWave();
    Frames(3);
    // The tower is asked from the cell and not through the earlier reference, so the test does not
    // care whether the load reused the object or made a new one.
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
    // The plain name is already taken, so the new copy has to go to number 2 and leave the older
    // one as it was.
    engine::WriteFileAtomically(BrokenPath(), "an older broken save");
    engine::WriteFileAtomically(SavePath(), "{\"Gold\":12,\"Premi");
    m_wallet->SetGold(Gold(1));
    SaveUtility& utility = SaveUtility::Instance();
    ASSERT_TRUE(utility.SaveExist());

    utility.LoadData(true);
    EXPECT_FALSE(utility.SaveExist());
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(engine::ReadWholeFile(BrokenPath()), "an older broken save");
    EXPECT_EQ(engine::ReadWholeFile(m_folder / "data.json.broken.2"), "{\"Gold\":12,\"Premi");
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "data.json.broken.2"));
    EXPECT_EQ(m_wallet->Gold(), Gold(1));
    EXPECT_EQ(utility.TutorialStep(), 0);

    // Once the copy is made, the name is free again and saving works as in a new game.
    utility.Save();
    EXPECT_TRUE(utility.SaveExist());
    EXPECT_FALSE(utility.SavingOff());
    EXPECT_EQ(ReadSave()["Gold"], 1.0);
}

// Whatever the file holds, the game starts, and the player's bytes are afterwards still on disk:
// in data.json if the game took them as they were, otherwise in a copy beside it.
struct HostileSave {
    // The name becomes part of the test's name, where the framework accepts letters, digits and
    // underscores and wants no repeats. The fixture class is declared inside the type of check,
    // because the fixture itself needs this struct complete as its parameter.
    const char* name;
    std::string text;
    std::function<void(class HostileSaveTest&)> check;
};

// The checks are lambdas outside the class, so the protected members they use are made public
// here.
class HostileSaveTest : public SaveTest, public ::testing::WithParamInterface<HostileSave> {
public:
    using SaveTest::Cell;
    using SaveTest::ReadSave;
    ResourceManager& Wallet() const { return *m_wallet; }
};

TEST_P(HostileSaveTest, EndsWithThePlayersDataIntact) {
    m_wallet->SetGold(Gold(1));
    m_wallet->SetPremium(Premium(1));
    engine::WriteFileAtomically(SavePath(), GetParam().text);

    // The order matters: check runs after both the load and a save, so it can look at the restored
    // game as well as at the file the game then wrote.
    SaveUtility::Instance().LoadData(true);
    Frames(3);
    SaveUtility::Instance().Save();
    GetParam().check(*this);

    // Holds for the merely repaired cases too: the copy must have the original bytes, not the
    // repaired ones.
    EXPECT_EQ(engine::ReadWholeFile(BrokenPath()), GetParam().text);
    EXPECT_FALSE(SaveUtility::Instance().SavingOff());
    // The game's own save reads back whole, with nothing left to repair.
    const auto saved = engine::ReadWholeFile(SavePath());
    ASSERT_TRUE(saved.has_value());
    SaveData again;
    EXPECT_TRUE(SaveFile::Read(*saved, again, SaveBounds::FromContent()).empty());
}

// The text is left open: each case adds its members and the closing brace. The tutorial is marked
// as completed so that the load does not discard the save before the hostile part matters.
const std::string kGame = R"({"Version":"1.0.0","TutorialStep":12,"isTutorialCompleted":true,)";

// The wallet starts at 1, which tells the outcomes apart. Gold 1 after a file holding 5 means the
// whole file was refused, as for the deep nesting and for the string of 2097152 characters; gold 0
// after -50 means the file was taken and the value clamped.
INSTANTIATE_TEST_SUITE_P(
    SaveTest, HostileSaveTest,
    ::testing::Values(
        HostileSave{"Nested60000Deep",
                    kGame + R"("Gold":5,"X":)" + std::string(60000, '[') + std::string(60000, ']') + "}",
                    [](HostileSaveTest& game) { EXPECT_EQ(game.Wallet().Gold(), Gold(1)) << "a fresh game"; }},
        HostileSave{"AMemberOfTwoMegabytes", kGame + R"("Gold":5,"X":")" + std::string(2 << 20, 'x') + "\"}",
                    [](HostileSaveTest& game) { EXPECT_EQ(game.Wallet().Gold(), Gold(1)); }},
        HostileSave{"NegativeGold", kGame + R"("Gold":-50})",
                    [](HostileSaveTest& game) { EXPECT_EQ(game.Wallet().Gold(), Gold(0)); }},
        HostileSave{"NegativePremium", kGame + R"("Premium":-1})",
                    [](HostileSaveTest& game) { EXPECT_EQ(game.Wallet().Premium(), Premium(0)); }},
        HostileSave{"HugeWaveNumber", kGame + R"("WaveNumber":2147483647})",
                    [](HostileSaveTest& game) {
                        // Read from the file and not from a manager, so this covers what the save
                        // after the load wrote.
                        EXPECT_EQ(game.ReadSave()["WaveNumber"], WavesManager::MostWaveNumber);
                    }},
        HostileSave{"ACellLevelPastTheTable", kGame + R"("GridLevels":[1,5000]})",
                    [](HostileSaveTest& game) {
                        EXPECT_EQ(game.Cell(1).Level(), GridUpgradeRepo::Instance().MaxEffectiveLevel());
                    }},
        HostileSave{"ANegativeMultiplier", kGame + R"("globalUpgrades":{"OnlineIncomeMultiplier":-3}})",
                    [](HostileSaveTest&) { EXPECT_GT(GlobalUpgrades::Instance().OnlineIncomeMultiplier, 0.0f); }},
        HostileSave{"OneNullHealth",
                    kGame + R"("GridLevels":[1,1,1,0,0,0,0,0],"TowersOnGrid":[3,14,-1,-1,-1,-1,-1,-1],)" +
                        R"("TowersHealth":[null,0.5,0,0,0,0,0,0]})",
                    [](HostileSaveTest& game) {
                        // The null costs this tower nothing but its saved health: it comes back
                        // full, and its neighbour keeps the 0.5 that could be read.
                        ASSERT_NE(game.Cell(0).Tower(), nullptr);
                        ASSERT_NE(game.Cell(1).Tower(), nullptr);
                        EXPECT_FLOAT_EQ(game.Cell(0).Tower()->GetCurrentHealthPercent(), 1.0f);
                        EXPECT_NEAR(game.Cell(1).Tower()->GetCurrentHealthPercent(), 0.5f, 0.01f);
                    }},
        HostileSave{"OneBadLevel", kGame + R"("GridLevels":[3,"x",2,0,0,0,0,0]})",
                    [](HostileSaveTest& game) {
                        // Stored levels are one higher than the cell's own, with 0 for locked: 3
                        // gives level 2, 2 gives level 1, and the unreadable entry locks its cell.
                        EXPECT_EQ(game.Cell(0).Level(), 2);
                        EXPECT_FALSE(game.Cell(1).Unlocked());
                        EXPECT_EQ(game.Cell(2).Level(), 1);
                    }}),
    [](const ::testing::TestParamInfo<HostileSave>& save) { return std::string(save.param.name); });

TEST_F(SaveTest, ASaveThatCannotBeReadIsNeverWrittenOver) {
    // A folder where the file should be: it exists, but no byte of it can be read or copied.
    std::filesystem::create_directories(SavePath() / "inside");
    m_wallet->SetGold(Gold(3));
    SaveUtility& utility = SaveUtility::Instance();
    utility.LoadData(true);
    EXPECT_TRUE(utility.SavingOff());
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "plays on without saving"));
    EXPECT_EQ(m_wallet->Gold(), Gold(3));

    // With saving off this call must do nothing: no replacing the folder, and no copy that
    // pretends to hold the data.
    utility.Save();
    EXPECT_TRUE(std::filesystem::is_directory(SavePath() / "inside"));
    EXPECT_FALSE(std::filesystem::exists(BrokenPath()));
}

TEST_F(SaveTest, ARepairedSaveThatCannotBeKeptAsideIsNotOverwritten) {
    WriteSave({{"Gold", -50}, {"Premium", 7}});
    const auto original = engine::ReadWholeFile(SavePath());
    // The copy is written through a temporary file, which cannot be made where a folder stands.
    std::filesystem::create_directory(m_folder / "data.json.broken.tmp");

    SaveUtility& utility = SaveUtility::Instance();
    utility.LoadData(true);
    // Switching saving off does not stop the load: the repaired gold and the saved premium are
    // both in the game, they just may not replace the original file.
    EXPECT_TRUE(utility.SavingOff());
    EXPECT_EQ(m_wallet->Gold(), Gold(0));
    EXPECT_EQ(m_wallet->Premium(), Premium(7));
    utility.Save();
    EXPECT_EQ(engine::ReadWholeFile(SavePath()), original);
}

TEST_F(SaveTest, CopiesNeverOverwriteOlderOnesAndOnlyTheLastFewStay) {
    engine::WriteFileAtomically(BrokenPath(), "the oldest");
    // A folder occupies number 3 while 2 is free. New copies go after the highest number in use,
    // whatever occupies it, so the first one is expected at 4 and the gap is not filled.
    std::filesystem::create_directories(m_folder / "data.json.broken.3" / "someone's");
    std::vector<std::string> written;
    for (int i = 0; i < 7; ++i) {
        written.push_back("save " + std::to_string(i));
        engine::WriteFileAtomically(SavePath(), written.back());
        const auto kept = BrokenSaves::Keep(SavePath());
        ASSERT_TRUE(kept.has_value());
        EXPECT_EQ(*kept, m_folder / ("data.json.broken." + std::to_string(i + 4)));
        // The same file met again (a restart without a save between) is kept once.
        EXPECT_EQ(BrokenSaves::Keep(SavePath()), kept);
    }
    // Copies 4 to 10 were written; the folder numbered 3 is left as it is, the files before the
    // last five are let go.
    EXPECT_FALSE(std::filesystem::exists(BrokenPath()));
    EXPECT_TRUE(std::filesystem::is_directory(m_folder / "data.json.broken.3" / "someone's"));
    // The seven copies have the numbers 4 to 10, and the last five are 6 to 10. Number 6 therefore
    // holds the text at index 2, the third one written.
    for (int number = 4; number <= 10; ++number) {
        const auto copy = engine::ReadWholeFile(m_folder / ("data.json.broken." + std::to_string(number)));
        if (number <= 5) {
            EXPECT_FALSE(copy.has_value()) << number;
        } else {
            EXPECT_EQ(copy, written[static_cast<std::size_t>(number - 4)]) << number;
        }
    }
    // The repeated calls to Keep must not have added copies of their own.
    EXPECT_FALSE(std::filesystem::exists(m_folder / "data.json.broken.11"));
}

TEST_F(SaveTest, AFailedWriteLeavesTheLastSave) {
    m_wallet->SetGold(Gold(100));
    SaveUtility::Instance().Save();
    const auto before = engine::ReadWholeFile(SavePath());
    // The temporary file cannot be created where a folder of its name stands.
    std::filesystem::create_directory(m_folder / "data.json.tmp");

    m_wallet->SetGold(Gold(5));
    // A failed write shows up in the log and does not throw, so the game can go on after it.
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
        // The child has its own copy of the memory, so its wallet never changes the parent's. What
        // the two share is the folder on disk.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no end, so the child cannot return into the test framework and run the
            // remaining tests a second time. It writes 2 first, then 1, in turn.
            for (int i = 0;; ++i) {
                m_wallet->SetGold(Gold(i % 2 == 0 ? 2 : 1));
                SaveUtility::Instance().Save();
            }
        }
        // The wait grows from 0 to 3800 microseconds over the rounds, so the kill falls at
        // different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(200 * round));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting until the child is gone makes sure nobody is still writing when the file is
        // read, and leaves no dead process behind.
        waitpid(child, &status, 0);

        const auto text = engine::ReadWholeFile(SavePath());
        ASSERT_TRUE(text.has_value());
        // With exceptions turned off, a cut-off text gives a value that is not an object, so the
        // next check fails with the round and the text in its message.
        const Json save = Json::parse(*text, nullptr, false);
        ASSERT_TRUE(save.is_object()) << "round " << round << ": " << *text;
        EXPECT_TRUE(save["Gold"] == 1.0 || save["Gold"] == 2.0) << *text;
    }
}

} // namespace
} // namespace bridgehold::testing
