#pragma once
#include <queue>

namespace bridgehold {

class Wave;

// The enemy levels a wave still has to release, first to last.
class SpawnerQueue {
public:
    SpawnerQueue() = default;
    // The listed order for a wave that respects it; otherwise the ordinary enemies shuffled
    // with the bosses spread evenly among them.
    explicit SpawnerQueue(const Wave& wave);

    // EndOfSpawnerQueueException when the queue is empty.
    int NextEnemiesType();

private:
    std::queue<int> m_queue;
};

} // namespace bridgehold
