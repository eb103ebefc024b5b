#include "src/waves/SpawnerQueue.h"

#include "engine/core/Random.h"
#include "src/enemies/EnemiesRepo.h"
#include "src/enemies/EnemyCreator.h"
#include "src/waves/Wave.h"
#include "src/waves/WaveExceptions.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace bridgehold {
namespace {

enum class Kinds { All, OrdinaryOnly, BossesOnly };

bool Takes(Kinds kinds, int level) {
    if (kinds == Kinds::All) {
        return true;
    }
    return EnemiesRepo::Instance()[level].IsBoss() == (kinds == Kinds::BossesOnly);
}

std::vector<int> GenerateList(const Wave& wave, Kinds kinds) {
    std::vector<int> levels;
    for (const EnemiesGroup& group : wave.EnemiesGroups) {
        if (group.Num > 0 && Takes(kinds, group.Id)) {
            levels.insert(levels.end(), static_cast<std::size_t>(group.Num), group.Id);
        }
    }
    return levels;
}

// Drawn from the game's random source rather than a clock-seeded generator of its own, so that
// a seed replays the same waves.
void ShuffleList(std::vector<int>& levels) {
    for (std::size_t m = levels.size(); m >= 2; --m) {
        const auto i = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(m)));
        std::swap(levels[i], levels[m - 1]);
    }
}

// The step is taken before any boss goes in, so later bosses land a little nearer the front
// than an even split of the final list would put them; an odd count starts one step in, so a
// single boss comes last.
void AddBossEvenly(std::vector<int>& levels, const std::vector<int>& bosses) {
    if (bosses.empty()) {
        return;
    }
    const std::size_t step = levels.size() / bosses.size();
    std::size_t index = bosses.size() % 2 == 1 ? step : 0;
    for (const int boss : bosses) {
        levels.insert(levels.begin() + static_cast<std::ptrdiff_t>(index), boss);
        index += step;
    }
}

} // namespace

SpawnerQueue::SpawnerQueue(const Wave& wave) {
    std::vector<int> levels;
    if (wave.RespectTheOrder) {
        levels = GenerateList(wave, Kinds::All);
    } else {
        levels = GenerateList(wave, Kinds::OrdinaryOnly);
        const std::vector<int> bosses = GenerateList(wave, Kinds::BossesOnly);
        ShuffleList(levels);
        AddBossEvenly(levels, bosses);
    }
    for (const int level : levels) {
        m_queue.push(level);
    }
}

int SpawnerQueue::NextEnemiesType() {
    if (m_queue.empty()) {
        throw EndOfSpawnerQueueException();
    }
    const int level = m_queue.front();
    m_queue.pop();
    return level;
}

} // namespace bridgehold
