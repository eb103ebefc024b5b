#pragma once
#include "engine/ecs/WriteQueue.h"
#include "src/combat/damage/DamageQueueElement.h"

namespace bridgehold {

// Whether forwarded hits count towards the wave's tally of health taken from enemies: the towers'
// shots and every explosion do, the enemies' own strikes at towers do not.
enum class KillTally { Counted, NotCounted };

// The drains of the attacking systems: every pending hit, in the order a serial run would have
// made them, goes to the end of DamageQueue::Queue. Without a DamageQueue in the scene the hits
// are dropped, so the pending queue never grows across frames.
void ForwardToDamageQueue(engine::ecs::WriteQueue<DamageQueueElement>& pending, KillTally tally);

} // namespace bridgehold
