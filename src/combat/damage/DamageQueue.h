#pragma once
#include "src/combat/damage/DamageQueueElement.h"
#include "src/foundation/lifecycle/SceneSingleton.h"

#include <queue>

namespace bridgehold {

// The game's one queue of pending hits. Producers append on the main thread only (the queue is not
// safe for concurrent writers); DamageQueueSystem alone takes hits out.
//
// The queue exists from the manager's construction, so a hit queued before the manager's first
// frame (a tutorial action during start-up) is kept rather than lost.
class DamageQueue : public SceneSingleton<DamageQueue> {
public:
    std::queue<DamageQueueElement>& Queue() { return m_damageQueue; }

private:
    std::queue<DamageQueueElement> m_damageQueue;
};

} // namespace bridgehold
