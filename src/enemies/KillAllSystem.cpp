#include "src/enemies/KillAllSystem.h"

#include "engine/ecs/World.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/combat/WaveTally.h"

namespace bridgehold {

// These deaths are counted off the wave at once, so the count of living enemies is right before
// the next pass reports them. An enemy already at 0 health has been counted, or will be when the
// dead-enemy system reports it, so it keeps its own health.
void KillAllSystem::OnCreate(engine::ecs::World& world) {
    SetEnabled(false);
    int killed = 0;
    world.CreateQuery().All<EnemyEntity, HealthComponent>().ForEach([&killed](HealthComponent& health) {
        if (health.Value > 0) {
            health.Value = KillAllCode;
            ++killed;
        }
    });
    engine::Event<>& countedOff = WaveTally::OfThisGame().OnEnemyCountedOff;
    for (; killed > 0; --killed) {
        countedOff.Invoke();
    }
}

} // namespace bridgehold
