#pragma once
#include "src/combat/components/CombatComponents.h"

#include <cstdint>

namespace bridgehold {

// One dead enemy on its way through the death queue.
struct EnemyDeathQueueElement {
    // Where it died.
    bridgehold::Position Position;
    // 0 or less for a kill, the kill-all code for a death by kill-all.
    HealthComponent Health;
    std::int32_t Level = 0;
};

} // namespace bridgehold
