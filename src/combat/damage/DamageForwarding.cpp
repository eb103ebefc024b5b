/*
 * Moves an attacker's pending hits onto the shared damage queue and reports their sum to the wave
 * tally when they count.
 */
#include "src/combat/damage/DamageForwarding.h"

#include "src/combat/WaveTally.h"
#include "src/combat/damage/DamageQueue.h"

namespace bridgehold {

void ForwardToDamageQueue(engine::ecs::WriteQueue<DamageQueueElement>& pending, KillTally tally) {
    if (!DamageQueue::Initialized()) {
        pending.Clear();
        return;
    }
    std::queue<DamageQueueElement>& queue = DamageQueue::Instance()->Queue();
    std::int64_t healthTaken = 0;
    pending.Drain([&](DamageQueueElement&& element) {
        healthTaken += element.Damage;
        queue.push(element);
    });
    // One event carries the whole batch: hits of 30 and 20 are reported as a single 50.
    if (tally == KillTally::Counted && healthTaken != 0) {
        WaveTally::OfThisGame().OnEnemyHealthTaken.Invoke(healthTaken);
    }
}

} // namespace bridgehold
