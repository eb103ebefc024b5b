#include "src/waves/WavesManager.h"

#include "src/foundation/flow/GameFlow.h"

#include "src/analytics/AnalyticsEvent.h"
#include "src/combat/WaveTally.h"
#include "src/economy/OnlineIncomeManager.h"
#include "src/enemies/EnemiesController.h"
#include "src/enemies/EnemiesShuffle.h"
#include "src/foundation/content/ContentExceptions.h"
#include "src/foundation/content/ContentSettings.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/foundation/flow/PrestigeProgress.h"
#include "src/foundation/utilities/BlockAccessManager.h"
#include "src/grid/GridManager.h"
#include "src/grid/GridSignals.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/waves/WavePrizeView.h"
#include "src/waves/WaveExceptions.h"

#include <algorithm>
#include <string>

namespace bridgehold {

bool WavesManager::TryToStartNext() {
    if (!IsPossibleToStartWave()) {
        return false;
    }
    StartNext();
    const PrestigeProgress* prestige = PrestigeProgress::Instance();
    Analytics::CreateEvent("Wave_" + std::to_string(prestige != nullptr ? prestige->PrestigeLevel() : 0) + "_" +
                               std::to_string(m_currentWaveNumber),
                           0)
        .Send();
    return true;
}

bool WavesManager::IsPossibleToStartWave() const {
    const GridManager* grid = GridManager::Instance();
    return m_wavesSpawner && !m_waveIsOngoing && m_statisticsReset.IsDone() && grid != nullptr &&
           !grid->AreDefencesDestroyed();
}

void WavesManager::StartNext() {
    ThrowIfCannotRun();
    if (!m_currentWave) {
        try {
            LoadWaveData(0);
        } catch (const ContentLookupException&) {
            throw WaveListIsEndedException();
        }
    }
    RunWave(*m_currentWave);
}

void WavesManager::TutorialStartWave() {
    ThrowIfCannotRun();
    RunWave(Wave("-1"));
}

// A wave that has just ended still has its statistics reset coming a frame later; a wave
// started before that would lose its health statistics to it.
void WavesManager::ThrowIfCannotRun() const {
    if (m_waveIsOngoing || !m_statisticsReset.IsDone() || !m_wavesSpawner) {
        throw WaveCannotBeRunnedNow();
    }
}

void WavesManager::SetWaveNumber(int value) {
    m_currentWaveNumber = std::clamp(value, 0, MostWaveNumber);
    LoadWaveData(m_currentWaveNumber);
}

void WavesManager::ResetWaves() {
    m_currentWaveNumber = 1;
    LoadWaveData(1);
    EndWaveAndKillAllEnemies();
}

void WavesManager::DecreaseNumberOfEnemies() {
    m_enemiesCounter.Decreese();
    EndIfWon();
}

void WavesManager::UpdateDataAboutGrid() {
    if (m_betweenWavesSpawner) {
        m_betweenWavesSpawner->UpdateDataAboutGrid();
    }
}

void WavesManager::EndWaveAndKillAllEnemies() {
    OnEndOfAnyWave();
    if (m_wavesSpawner) {
        m_wavesSpawner->Stop();
    }
    EnemiesController::KillAll();
}

void WavesManager::OnAwake() {
    WaveProgress::Register(*this);
    WaveTally& tally = WaveTally::OfThisGame();
    ListenWhileRegistered(tally.OnEnemyHealthTaken, [this](std::int64_t health) { HealthOfKilledEnemies += health; });
    ListenWhileRegistered(tally.OnEnemyCountedOff, [this] { DecreaseNumberOfEnemies(); });
    ListenWhileRegistered(GridSignals::OfThisGame().OnDefenceChanged, [this] { UpdateDataAboutGrid(); });
}

engine::Task WavesManager::OnStart() {
    m_wavesSpawner.emplace(m_enemiesCounter);
    m_betweenWavesSpawner.emplace(m_enemiesCounter);
    co_return;
}

void WavesManager::FixedUpdate() {
    if (!m_wavesSpawner) {
        return;
    }
    if (m_waveIsOngoing) {
        m_wavesSpawner->FixedUpdateProcedural();
        // The spawner finds its queue empty only at the spawn time after its last enemy. If that
        // enemy has died by then, no death is left to run the win test, so it runs here as well.
        EndIfWon();
    } else if (BlockAccessManager::Instance().CanSpawnBetweenWaves()) {
        m_betweenWavesSpawner->FixedUpdateProcedural();
    }
}

// Rows past the last one repeat it; the shown number keeps counting.
void WavesManager::LoadWaveData(int waveNumber) {
    const int lastWave = ContentSettings::Instance().IdOfLastWaves;
    const int row = m_currentWaveNumber > lastWave ? lastWave : waveNumber;
    try {
        m_currentWave.emplace(std::to_string(row));
    } catch (const ContentLookupException&) {
        m_currentWave.emplace(std::to_string(lastWave));
    }
}

// The wave-start save hangs on OnWaveStart, so it is raised once the wave's kinds are unlocked:
// a game restarted from that save keeps the trickle of those kinds between waves.
void WavesManager::RunWave(const Wave& wave) {
    m_waveIsOngoing = true;
    m_currentWaveEnemiesHealthSum = static_cast<std::int64_t>(wave.GetHpSum()) + HealthOfKilledEnemies;
    m_wavesSpawner->Run(wave);
    // The tutorial's enemies stay out of the trickle between waves until it ends.
    if (!(GameFlow::Initialized() && GameFlow::Instance()->IsTutorial())) {
        for (const EnemiesGroup& group : wave.EnemiesGroups) {
            EnemiesShuffle::Instance().Unlock(group.Id);
        }
    }
    OnWaveStart.Invoke();
}

// Enemies spawned between waves that still live when a wave starts are in the count, so the
// wave is won only when they are dead too.
void WavesManager::EndIfWon() {
    if (m_enemiesCounter.Value() == 0 && m_waveIsOngoing && !m_wavesSpawner->IsOngoing()) {
        EndOfVictoriedWave();
    }
}

void WavesManager::EndOfVictoriedWave() {
    OnEndOfAnyWave();
    // The tutorial's wave can be won in a new game before any wave was loaded: it pays nothing.
    if (m_currentWave && m_currentWave->WinPrize > bridgehold::Premium(0)) {
        if (ResourceManager* wallet = ResourceManager::Instance()) {
            wallet->SetPremium(wallet->Premium() + m_currentWave->WinPrize);
        }
        const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
        if (WavePrizeView* prize = references != nullptr ? references->WavePrize() : nullptr) {
            prize->Display(*m_currentWave);
        }
    }
    m_currentWaveNumber = std::min(m_currentWaveNumber + 1, MostWaveNumber);
    LoadWaveData(m_currentWaveNumber);
}

void WavesManager::OnEndOfAnyWave() {
    if (OnlineIncomeManager* income = OnlineIncomeManager::Instance()) {
        income->RefreshDpsView();
    }
    m_waveIsOngoing = false;
    m_statisticsReset = StartTask(ResetStatisticsAfterFrame());
}

// The count of living enemies is not reset with the statistics: it is exact at every frame's end
// (every death is counted when it is reported), and a zero written a frame after the wave would
// erase the enemies spawned between waves in that frame, so a later wave could be won with one
// of them still on the bridge.
engine::Task WavesManager::ResetStatisticsAfterFrame() {
    co_await engine::NextFrame();
    HealthOfKilledEnemies = 0;
    m_currentWaveEnemiesHealthSum = 0;
    OnWaveEnd.Invoke();
}

} // namespace bridgehold
