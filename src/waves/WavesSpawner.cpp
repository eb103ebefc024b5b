#include "src/waves/WavesSpawner.h"

#include "engine/core/Time.h"
#include "src/waves/Wave.h"
#include "src/waves/WaveExceptions.h"

namespace bridgehold {

void WavesSpawner::Run(const Wave& wave) {
    m_queue = SpawnerQueue(wave);
    m_isOngoing = true;
    // A wave without enemies gets no interval rather than an infinite one: it finds its queue
    // empty at the first step and ends, instead of running for ever.
    const float frequency = wave.GetFrequency();
    m_timerOriginal = frequency > 0 ? 1.0f / frequency : 0.0f;
    m_timer = m_timerOriginal;
}

void WavesSpawner::FixedUpdateProcedural() {
    if (!m_isOngoing) {
        return;
    }
    m_timer -= engine::Time::FixedDeltaTime();
    if (m_timer < 0) {
        SpawnWavesEnemies();
    }
}

// Catches up on every spawn time that passed in this step; while too many enemies live, the
// timer keeps falling and the held-back enemies come out together once the count allows.
void WavesSpawner::SpawnWavesEnemies() {
    while (CurrentEnemiesNumber() <= EnemiesLimit) {
        int level = 0;
        try {
            level = m_queue.NextEnemiesType();
        } catch (const EndOfSpawnerQueueException&) {
            m_isOngoing = false;
            return;
        }
        Spawn(level);
        m_timer += m_timerOriginal;
        if (m_timer >= 0) {
            return;
        }
    }
}

} // namespace bridgehold
