#pragma once
#include "src/waves/BetweenWavesTimerCalculator.h"
#include "src/waves/Spawner.h"

#include <map>

namespace bridgehold {

// The steady trickle of enemies outside waves: a random unlocked kind, then a wait that shrinks
// as the defence gets better at killing that kind.
class BetweenWavesSpawner : public Spawner {
public:
    // No spawn while this many enemies or more live.
    static constexpr int BetteenWavesLimit = 200;
    // The wait when the defence cannot kill what was drawn.
    static constexpr float DefaultTimer = 1.0f;
    // Seconds between two recomputations of the estimates.
    static constexpr float UpdateTimerBase = 5.0f;

    explicit BetweenWavesSpawner(Counter& enemiesCounter) : Spawner(enemiesCounter) {}

    // One fixed step outside waves.
    void FixedUpdateProcedural();
    // Rebuilds the estimator's layers and forgets the cached waits.
    void UpdateDataAboutGrid();

private:
    void SpawnAnsSetTimer(int lvl);
    float TimerFor(int lvl);

    float m_timer = 0;
    float m_updateTimer = 0;
    BetweenWavesTimerCalculator m_rangeCalc;
    std::map<int, float> m_enemiesTimer;
};

} // namespace bridgehold
