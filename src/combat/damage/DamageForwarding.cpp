#include "src/combat/damage/DamageForwarding.h"

#include "src/combat/damage/DamageQueue.h"

namespace bridgehold {

void ForwardToDamageQueue(engine::ecs::WriteQueue<DamageQueueElement>& pending) {
    if (!DamageQueue::Initialized()) {
        pending.Clear();
        return;
    }
    std::queue<DamageQueueElement>& queue = DamageQueue::Instance()->Queue();
    pending.Drain([&](DamageQueueElement&& element) { queue.push(element); });
}

} // namespace bridgehold
