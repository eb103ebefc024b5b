#pragma once
#include "engine/ecs/Entity.h"

#include <cstdint>

namespace bridgehold {

// One hit waiting to be applied: every hit of a frame, by either side, lands at one place in the
// frame so that no attacker sees another's damage before it has acted itself.
struct DamageQueueElement {
    engine::ecs::Entity Target;
    std::int32_t Damage = 0;
};

} // namespace bridgehold
