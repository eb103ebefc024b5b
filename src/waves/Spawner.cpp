/*
 * Creates enemies at random points of one spawn line kept per engine, and counts each in the
 * counter passed in, which must outlive the spawner.
 */
#include "src/waves/Spawner.h"

#include "engine/core/Engine.h"
#include "src/enemies/EnemiesRepo.h"
#include "src/enemies/EnemyCreator.h"
#include "src/foundation/utilities/Counter.h"

namespace bridgehold {

Spawner::SpawnPlace& Spawner::m_spawnPlace() { return engine::Engine::Current().Local<SpawnPlace>(); }

Spawner::Spawner(Counter& enemiesCounter) : m_enemiesCounter(enemiesCounter) {
    if (!m_spawnPlace()) {
        m_spawnPlace().emplace();
    }
}

int Spawner::CurrentEnemiesNumber() const {
    return m_enemiesCounter.Value();
}

void Spawner::Spawn(int lvl) {
    EnemyCreator& creator = EnemiesRepo::Instance()[lvl];
    creator.Create(m_spawnPlace()->Rand());
    // Counted after creation, so an exception from Create leaves the count unchanged.
    m_enemiesCounter.Increese();
}

} // namespace bridgehold
