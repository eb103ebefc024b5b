#pragma once
#include "src/waves/Spawner.h"
#include "src/waves/SpawnerQueue.h"

namespace bridgehold {

class Wave;

// Releases a wave's enemies at an even pace over the wave's duration.
class WavesSpawner : public Spawner {
public:
    // No spawn while more enemies than this live.
    static constexpr int EnemiesLimit = 1600;

    explicit WavesSpawner(Counter& enemiesCounter) : Spawner(enemiesCounter) {}

    void Run(const Wave& wave);
    void Stop() { m_isOngoing = false; }
    // One fixed step of a running wave.
    void FixedUpdateProcedural();
    bool IsOngoing() const { return m_isOngoing; }

private:
    void SpawnWavesEnemies();

    SpawnerQueue m_queue;
    bool m_isOngoing = false;
    float m_timer = 0;
    float m_timerOriginal = 0;
};

} // namespace bridgehold
