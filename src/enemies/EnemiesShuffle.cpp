#include "src/enemies/EnemiesShuffle.h"

#include "engine/core/Log.h"
#include "src/enemies/EnemiesRepo.h"
#include "src/enemies/EnemyCreator.h"

namespace bridgehold {

void EnemiesShuffle::Unlock(int level) {
    const EnemyCreator& kind = EnemiesRepo::Instance()[level];
    // Bosses come only with their waves; a random boss between waves would be a wall of health.
    if (kind.IsBoss() || m_unlockedEnemies.Contains(level)) {
        return;
    }
    m_unlockedEnemies.Add(level, kind.Probability());
}

void EnemiesShuffle::UnlockEnemies(const std::optional<std::vector<int>>& levelsToUnlock) {
    if (!levelsToUnlock) {
        engine::Log::Warning("EnemiesShuffle - save doesn't exist");
        return;
    }
    for (const int level : *levelsToUnlock) {
        Unlock(level);
    }
}

} // namespace bridgehold
