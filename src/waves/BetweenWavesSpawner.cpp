#include "src/waves/BetweenWavesSpawner.h"

#include "engine/core/Time.h"
#include "src/enemies/EnemiesRepo.h"
#include "src/enemies/EnemyCreator.h"
#include "src/enemies/EnemiesShuffle.h"
#include "src/waves/WavesManager.h"

namespace bridgehold {

void BetweenWavesSpawner::FixedUpdateProcedural() {
    const float step = engine::Time::FixedDeltaTime();
    if (CurrentEnemiesNumber() < BetteenWavesLimit) {
        m_timer -= step;
        if (m_timer < 0 && EnemiesShuffle::Instance().Randable()) {
            SpawnAnsSetTimer(EnemiesShuffle::Instance().RandUnlocked());
        }
    }
    m_updateTimer -= step;
    if (m_updateTimer < 0) {
        UpdateDataAboutGrid();
    }
}

void BetweenWavesSpawner::UpdateDataAboutGrid() {
    m_rangeCalc.UpdateRanges();
    m_enemiesTimer.clear();
    m_updateTimer = UpdateTimerBase;
}

float BetweenWavesSpawner::TimerFor(int lvl) {
    const auto cached = m_enemiesTimer.find(lvl);
    if (cached != m_enemiesTimer.end()) {
        return cached->second;
    }
    const float timer = m_rangeCalc.CalculateEnemyTimerOrMinusOne(lvl);
    m_enemiesTimer.emplace(lvl, timer);
    return timer;
}

// A kind the defence cannot kill is replaced by the weakest kind, if the defence can kill that.
void BetweenWavesSpawner::SpawnAnsSetTimer(int lvl) {
    const float timer = TimerFor(lvl);
    m_timer = timer;
    if (timer > 0) {
        Spawn(lvl);
        // Damage dealt to enemies between waves must not count towards the next wave's progress.
        if (WavesManager* waves = WavesManager::Instance()) {
            waves->HealthOfKilledEnemies -= EnemiesRepo::Instance()[lvl].Health();
        }
        return;
    }
    if (lvl != 0) {
        SpawnAnsSetTimer(0);
    }
    m_timer = DefaultTimer;
}

} // namespace bridgehold
