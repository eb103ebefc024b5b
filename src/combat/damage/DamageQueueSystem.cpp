#include "src/combat/damage/DamageQueueSystem.h"

#include "engine/ecs/World.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/TowerEntityComponents.h"
#include "src/combat/damage/DamageQueue.h"
#include "src/combat/damage/TowerHits.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace bridgehold {
namespace {

// Many hits on an enemy already set to the kill-all code would run past the end of int; health
// stops at the ends instead.
std::int32_t Subtract(std::int32_t health, std::int32_t damage) {
    const std::int64_t result = static_cast<std::int64_t>(health) - damage;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(result, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

void DamageQueueSystem::OnUpdate(engine::ecs::World& world) {
    if (!DamageQueue::Initialized()) {
        return;
    }
    std::queue<DamageQueueElement>& queue = DamageQueue::Instance()->Queue();
    TowerHits* towerHits = queue.empty() ? nullptr : &TowerHits::OfThisGame();
    while (!queue.empty()) {
        const DamageQueueElement element = queue.front();
        queue.pop();
        // A target destroyed since the hit was queued simply takes nothing.
        if (HealthComponent* health = world.TryGet<HealthComponent>(element.Target)) {
            health->Value = Subtract(health->Value, element.Damage);
            if (world.Has<ParentComponent>(element.Target)) {
                towerHits->OnTowerHit.Invoke(element.Target);
            }
        }
    }
}

} // namespace bridgehold
