/*
 * Reads and writes current health directly in the child entity's HealthComponent, which must have
 * been added before. The value is stored as given, with no clamp to the maximum.
 */
#include "src/towers/ITowerEntityManager.h"

#include "engine/ecs/World.h"
#include "src/combat/CombatWorld.h"
#include "src/combat/components/CombatComponents.h"

namespace bridgehold {

int ITowerEntityManager::GetCurrentHealth(engine::ecs::Entity childEntity) const {
    return CombatWorld::GetWorld().Get<HealthComponent>(childEntity).Value;
}

void ITowerEntityManager::SetCurrentHealth(engine::ecs::Entity childEntity, int hp) {
    CombatWorld::GetWorld().Get<HealthComponent>(childEntity).Value = hp;
}

} // namespace bridgehold
