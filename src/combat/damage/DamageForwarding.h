#pragma once
#include "engine/ecs/WriteQueue.h"
#include "src/combat/damage/DamageQueueElement.h"

namespace bridgehold {

// The towers' drains: every pending hit, in the order a serial run would have made them, goes to
// the end of DamageQueue::Queue. Without a DamageQueue in the scene the hits are dropped, so the
// pending queue never grows across frames.
void ForwardToDamageQueue(engine::ecs::WriteQueue<DamageQueueElement>& pending);

} // namespace bridgehold
