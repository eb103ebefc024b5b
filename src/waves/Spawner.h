#pragma once
#include "src/waves/SpawnLine.h"

#include <optional>

namespace bridgehold {

class Counter;

// What both spawners share: the spawn line and the wave manager's count of living enemies.
class Spawner {
public:
    int CurrentEnemiesNumber() const;

protected:
    // Reads the spawn line if no spawner has yet (SpawnLineException without its two flags).
    explicit Spawner(Counter& enemiesCounter);
    ~Spawner() = default;
    Spawner(const Spawner&) = delete;
    Spawner& operator=(const Spawner&) = delete;

    // One enemy of this level at a random point of the spawn line, counted as living.
    void Spawn(int lvl);

private:
    // The spawn line both spawners share, read by the first spawner of the game and kept with
    // its engine.
    struct SpawnPlace : std::optional<SpawnLine> {};
    static SpawnPlace& m_spawnPlace();

    Counter& m_enemiesCounter;
};

} // namespace bridgehold
