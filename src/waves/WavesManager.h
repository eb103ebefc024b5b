#pragma once
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "src/foundation/flow/WaveProgress.h"
#include "src/foundation/lifecycle/SceneSingleton.h"
#include "src/foundation/utilities/Counter.h"
#include "src/waves/BetweenWavesSpawner.h"
#include "src/waves/Wave.h"
#include "src/waves/WavesSpawner.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace bridgehold {

// Holds the number and data of the current wave, runs the wave spawner during a wave and the
// between-waves spawner outside one, counts the living enemies and ends waves: won when the
// last enemy dies after all were spawned, or by kill-all when the wave is lost or reset. Waves
// past the last row of the table repeat that row.
class WavesManager : public SceneSingleton<WavesManager>, public WaveProgress {
public:
    using SceneSingleton<WavesManager>::Instance;
    using SceneSingleton<WavesManager>::Initialized;
    using SceneSingleton<WavesManager>::WaitUntillInitialized;

    static constexpr std::string_view TableName = "Waves";
    // The wave counter stops here rather than overflow: at half a minute a wave at the least,
    // that is more than a year of play without a pause.
    static constexpr int MostWaveNumber = 1000000;

    // Health taken from enemies since the statistics were last reset: every hit adds its full
    // damage, over-kill is taken back at death, and enemies spawned between waves take theirs.
    std::int64_t HealthOfKilledEnemies = 0;

    int CurrentWaveNumber() const override { return m_currentWaveNumber; }
    std::int64_t HealthOfEnemiesInCurrentWave() const { return m_currentWaveEnemiesHealthSum; }
    bool WaveIsOngoing() const override { return m_waveIsOngoing; }
    // std::bad_optional_access before any wave was loaded.
    const Wave& CurrentWave() const { return m_currentWave.value(); }
    int NumberOfEnemies() const { return m_enemiesCounter.Value(); }

    // The next-wave button: starts the next wave if possible.
    bool TryToStartNext();
    bool IsPossibleToStartWave() const;
    // WaveCannotBeRunnedNow while a wave runs; WaveListIsEndedException if no wave can be loaded.
    void StartNext();
    // The tutorial's own wave; the wave number and the current wave stay as they are.
    void TutorialStartWave();
    // Applying a saved game; a number outside 0 to MostWaveNumber is taken as the nearer end.
    void SetWaveNumber(int value);
    // Back to wave 1, for the prestige.
    void ResetWaves();
    // The death queue reports one dead enemy.
    void DecreaseNumberOfEnemies();
    void UpdateDataAboutGrid();
    // Ends a lost wave; the number stays, so the same wave is played again.
    void EndWaveAndReloadLastSavePoint() { EndWaveAndKillAllEnemies(); }
    void EndWaveAndKillAllEnemies();

protected:
    // Stands for the waves below this library; hears the fight's tally and the changes of the
    // defence on the grid.
    void OnAwake() override;
    engine::Task OnStart() override;
    void FixedUpdate() override;

private:
    void ThrowIfCannotRun() const;
    void LoadWaveData(int waveNumber);
    void RunWave(const Wave& wave);
    void EndIfWon();
    void EndOfVictoriedWave();
    void OnEndOfAnyWave();
    engine::Task ResetStatisticsAfterFrame();

    int m_currentWaveNumber = 0;
    std::int64_t m_currentWaveEnemiesHealthSum = 0;
    bool m_waveIsOngoing = false;
    std::optional<Wave> m_currentWave;
    // Built when the manager starts: they read the spawn line from the scene.
    std::optional<WavesSpawner> m_wavesSpawner;
    std::optional<BetweenWavesSpawner> m_betweenWavesSpawner;
    Counter m_enemiesCounter;
    engine::TaskHandle m_statisticsReset;
};

} // namespace bridgehold
