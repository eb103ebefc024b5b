#pragma once
#include "src/waves/SpawnLine.h"

#include <optional>

namespace bridgehold {

class Counter;

// What both spawners share: the spawn line and the wave manager's count of living enemies.
class Spawner {
public:
    int CurrentEnemiesNumber() const;

    // The spawn line is read from the first scene that builds a spawner and kept for the
    // process; each test brings its own scene, so it must be able to drop it.
    static void ResetForTests() { m_spawnPlace.reset(); }

protected:
    // Reads the spawn line if no spawner has yet (SpawnLineException without its two flags).
    explicit Spawner(Counter& enemiesCounter);
    ~Spawner() = default;
    Spawner(const Spawner&) = delete;
    Spawner& operator=(const Spawner&) = delete;

    // One enemy of this level at a random point of the spawn line, counted as living.
    void Spawn(int lvl);

private:
    inline static std::optional<SpawnLine> m_spawnPlace;
    Counter& m_enemiesCounter;
};

} // namespace bridgehold
