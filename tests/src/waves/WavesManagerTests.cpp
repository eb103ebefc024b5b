/*
 * Plays whole waves through WavesManager: starting, winning, losing, resetting and the tutorial
 * wave. A wave is won when two things have both happened, in either order: the spawner has found
 * its queue empty, and the count of living enemies has reached zero. Tests move the spawner on
 * with Steps, one frame per fixed step, and report deaths through KillEnemies. After a lost wave
 * the statistics are reset and OnWaveEnd is raised one frame later, so tests run Frames(1) before
 * they look at the event or start again.
 */
#include "src/waves/WavesManager.h"

#include "engine/ui/Text.h"
#include "src/economy/DPSView.h"
#include "src/economy/OnlineIncomeManager.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/waves/WaveExceptions.h"
#include "tests/src/waves/WavesFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace bridgehold {
namespace {

// A wall on the grid, so that waves may start, and a started wave manager.
class WavesManagerTest : public testing::WavesTest {
protected:
    // Members are initialised in the order they are declared, so m_wall has to stay above m_waves
    // for the wall to be on the grid when the manager starts.
    WavesManagerTest() : m_wall(TowerAt({0, 0, 0})), m_waves(StartedWavesManager()) {}

    // Deaths are only reported to the manager; the test touches no enemy object. The call that
    // brings the count to zero can end the wave at once.
    void KillEnemies(int count) {
        for (int i = 0; i < count; ++i) {
            m_waves.DecreaseNumberOfEnemies();
        }
    }
    std::uint32_t Premium() const { return ResourceManager::Instance()->Premium().Value(); }

    Tower& m_wall;
    WavesManager& m_waves;
};

TEST_F(WavesManagerTest, AWonWavePaysItsPrizeAndAdvancesByOne) {
    const std::uint32_t premium = Premium();
    ASSERT_TRUE(m_waves.TryToStartNext());
    EXPECT_EQ(m_waves.CurrentWave().Id, 1) << "a new game's first wave is row 0";
    EXPECT_EQ(m_waves.HealthOfEnemiesInCurrentWave(), 20);
    // Row 0 releases its enemies at 1 s and 2 s, and the empty queue is found at 3 s, step 150.
    // From then on the last kill decides the wave.
    Steps(160);  // both enemies (one a second) are out, and the spawner has found its queue empty
    ASSERT_EQ(m_waves.NumberOfEnemies(), 2);
    KillEnemies(1);
    EXPECT_TRUE(m_waves.WaveIsOngoing());
    KillEnemies(1);
    EXPECT_FALSE(m_waves.WaveIsOngoing());
    EXPECT_EQ(m_waves.CurrentWaveNumber(), 1);
    EXPECT_EQ(m_waves.CurrentWave().Id, 2);
    EXPECT_EQ(Premium(), premium + 5);

    // Row 1 pays nothing.
    Frames(1);
    ASSERT_TRUE(m_waves.TryToStartNext());
    // One enemy at step 50 and the empty queue at step 100, so 110 steps leave only the kill to
    // come.
    Steps(110);
    KillEnemies(1);
    EXPECT_FALSE(m_waves.WaveIsOngoing());
    EXPECT_EQ(m_waves.CurrentWaveNumber(), 2);
    EXPECT_EQ(Premium(), premium + 5);
}

TEST_F(WavesManagerTest, AWaveWhoseLastEnemyDiedBeforeTheSpawnerStoppedIsWonWhenItStops) {
    ASSERT_TRUE(m_waves.TryToStartNext());
    Steps(105);  // the second enemy came at 2 s; the empty queue is found only at 3 s
    ASSERT_EQ(m_waves.NumberOfEnemies(), 2);
    // The count is zero here, but the spawner is still running, so the wave goes on. The 50
    // further steps reach 3.1 s, past the check at 3 s that ends it.
    KillEnemies(2);
    EXPECT_TRUE(m_waves.WaveIsOngoing());
    Steps(50);
    EXPECT_FALSE(m_waves.WaveIsOngoing());
    EXPECT_EQ(m_waves.CurrentWaveNumber(), 1);
}

TEST_F(WavesManagerTest, TheEndOfAnyWaveRefreshesTheDamageLabel) {
    engine::SceneObject& label = m_engine.CreateObject("DPS");
    auto& text = label.AddComponent<engine::Text>();
    auto& view = label.AddComponent<DPSView>();
    view.m_damagePerSecondText = engine::RefTo(text);
    engine::SceneObject& income = m_engine.CreateObject("Income");
    income.AddComponent<OnlineIncomeManager>();
    income.AddComponent<GlobalReferenceManager>().m_dpsView = engine::RefTo(view);
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"won", [&] { Steps(160); KillEnemies(2); }},
        {"lost", [&] { m_waves.EndWaveAndReloadLastSavePoint(); }},
    };
    for (const Case& c : cases) {
        // The won case moves the number on to 1, so each case goes back to row 0. The frame lets
        // the previous case's end finish before the next start.
        m_waves.SetWaveNumber(0);
        Frames(1);
        ASSERT_TRUE(m_waves.TryToStartNext()) << c.name;
        // Written after the start, so a refresh made by starting cannot pass for one made by the
        // end.
        text.SetText("stale");
        c.end();
        ASSERT_FALSE(m_waves.WaveIsOngoing()) << c.name;
        // No frame runs between the end and this check, so the label is refreshed within the
        // ending call itself, not by the later OnWaveEnd.
        EXPECT_EQ(text.GetText(), "<size=80%>DMG:</size>0/s") << c.name;
    }
}

TEST_F(WavesManagerTest, WavesPastTheLastRowRepeatItWhileTheNumberCountsOn) {
    struct Case {
        int number;
        int rowId;
    };
    // Row 2 is missing, so it falls back to the last row (3, id 4).
    for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{2, 4}, Case{3, 4}, Case{4, 4}, Case{51, 4}}) {
        // The number is kept as given, even at 51; only the choice of row is limited. Each row's
        // id is its row number plus one, which is why row 3 shows as 4.
        m_waves.SetWaveNumber(c.number);
        EXPECT_EQ(m_waves.CurrentWaveNumber(), c.number);
        EXPECT_EQ(m_waves.CurrentWave().Id, c.rowId) << "wave " << c.number;
    }
}

TEST_F(WavesManagerTest, ALostWaveKeepsItsNumberAndEndsAfterItsStatisticsAreReset) {
    struct Seen {
        int enemies;
        std::int64_t killed;
        std::int64_t total;
    };
    std::vector<Seen> ends;
    // The values are copied inside the handler, because the test is about what a listener sees at
    // the moment of the event.
    const engine::Subscription ending = m_waves.OnWaveEnd.Subscribe([&] {
        ends.push_back({m_waves.NumberOfEnemies(), m_waves.HealthOfKilledEnemies, m_waves.HealthOfEnemiesInCurrentWave()});
    });
    m_waves.SetWaveNumber(3);
    ASSERT_TRUE(m_waves.TryToStartNext());
    Steps(60);
    ASSERT_EQ(m_waves.NumberOfEnemies(), 1);
    // Set by hand to something other than zero, so that the reset shows in the value the handler
    // records.
    m_waves.HealthOfKilledEnemies = 40;

    m_waves.EndWaveAndReloadLastSavePoint();
    EXPECT_FALSE(m_waves.WaveIsOngoing());
    EXPECT_EQ(m_waves.CurrentWaveNumber(), 3);
    EXPECT_TRUE(ends.empty()) << "OnWaveEnd comes a frame later";
    // The manager already says that no wave is ongoing, yet it refuses a start until the pending
    // end has been raised.
    EXPECT_FALSE(m_waves.TryToStartNext()) << "the next wave would lose its count to the coming reset";
    Frames(1);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].enemies, 0);
    EXPECT_EQ(ends[0].killed, 0);
    EXPECT_EQ(ends[0].total, 0);
    EXPECT_TRUE(m_waves.TryToStartNext());
    EXPECT_EQ(m_waves.CurrentWave().Id, 4);
}

TEST_F(WavesManagerTest, AResetGoesBackToWaveOneByKill) {
    int ends = 0;
    const engine::Subscription ending = m_waves.OnWaveEnd.Subscribe([&] { ++ends; });
    m_waves.SetWaveNumber(3);
    ASSERT_TRUE(m_waves.TryToStartNext());
    m_waves.ResetWaves();
    EXPECT_FALSE(m_waves.WaveIsOngoing());
    // A reset goes to wave 1, not to wave 0 where a new game begins.
    EXPECT_EQ(m_waves.CurrentWaveNumber(), 1);
    EXPECT_EQ(m_waves.CurrentWave().Id, 2);
    Frames(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(WavesManagerTest, NoWaveStartsWhileOneRunsOrWithoutADefence) {
    int starts = 0;
    const engine::Subscription starting = m_waves.OnWaveStart.Subscribe([&] { ++starts; });
    ASSERT_TRUE(m_waves.TryToStartNext());
    EXPECT_FALSE(m_waves.TryToStartNext());
    // TryToStartNext answers a refusal with false, while StartNext and TutorialStartWave throw.
    // None of the refused starts raises OnWaveStart, so the count stays at 1.
    EXPECT_THROW(m_waves.StartNext(), WaveCannotBeRunnedNow);
    EXPECT_THROW(m_waves.TutorialStartWave(), WaveCannotBeRunnedNow);
    EXPECT_EQ(starts, 1);

    m_waves.EndWaveAndKillAllEnemies();
    // This frame lets the ended wave settle before the wall goes. The refusal at the end then
    // comes from the missing defence and not from a running or just ended wave.
    Frames(1);
    m_engine.Destroy(m_wall.Object());
    Frames(1);
    EXPECT_FALSE(m_waves.TryToStartNext());
}

TEST_F(WavesManagerTest, TheTutorialWaveLeavesTheCurrentWaveAlone) {
    m_waves.SetWaveNumber(1);
    m_waves.TutorialStartWave();
    EXPECT_TRUE(m_waves.WaveIsOngoing());
    // This total follows the wave being played, while CurrentWave and CurrentWaveNumber stay with
    // the wave chosen by SetWaveNumber.
    EXPECT_EQ(m_waves.HealthOfEnemiesInCurrentWave(), 10) << "one level-0 enemy of row -1";
    EXPECT_EQ(m_waves.CurrentWaveNumber(), 1);
    EXPECT_EQ(m_waves.CurrentWave().Id, 2);
}

} // namespace
} // namespace bridgehold
