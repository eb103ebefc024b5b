#include "src/combat/damage/DamageForwarding.h"

#include "src/combat/damage/DamageQueue.h"
#include "src/waves/WavesManager.h"

namespace bridgehold {

void ForwardToDamageQueue(engine::ecs::WriteQueue<DamageQueueElement>& pending, KillTally tally) {
    if (!DamageQueue::Initialized()) {
        pending.Clear();
        return;
    }
    std::queue<DamageQueueElement>& queue = DamageQueue::Instance()->Queue();
    WavesManager* waves = tally == KillTally::Counted ? WavesManager::Instance() : nullptr;
    pending.Drain([&](DamageQueueElement&& element) {
        if (waves != nullptr) {
            waves->HealthOfKilledEnemies += element.Damage;
        }
        queue.push(element);
    });
}

} // namespace bridgehold
