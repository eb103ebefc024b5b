#include "src/enemies/KillAllSystem.h"

#include "engine/ecs/World.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"

namespace bridgehold {

void KillAllSystem::OnCreate(engine::ecs::World& world) {
    SetEnabled(false);
    world.CreateQuery().All<EnemyEntity, HealthComponent>().ForEach(
        [](HealthComponent& health) { health.Value = KillAllCode; });
}

} // namespace bridgehold
