/*
 * Switches the combat systems of one world together from a single flag, with targeting handled
 * first because its two systems take turns.
 */
#include "src/game/CombatTimeSwitch.h"

#include "engine/ecs/World.h"
#include "src/combat/damage/DamageQueueSystem.h"
#include "src/towers/mortar/MortarShootingSystem.h"
#include "src/combat/targeting/AutoTargetingSystem.h"
#include "src/combat/targeting/ManualTargetingSystem.h"
#include "src/combat/tesla/TeslaShootingSystem.h"
#include "src/combat/turret/TurretShootingSystem.h"
#include "src/enemies/EnemiesMoveSystem.h"
#include "src/enemies/rendering/EnemiesAnimationSystem.h"

namespace bridgehold {

void SwitchCombatSystems(engine::ecs::World& world, bool stopTime) {
    auto& automatic = world.GetSystem<AutoTargetingSystem>();
    auto& manual = world.GetSystem<ManualTargetingSystem>();
    if (stopTime) {
        automatic.SetEnabled(false);
        // Manual aiming ends here as well, so a stop followed by a resume finds it off and hands
        // targeting to the automatic system.
        manual.SetEnabled(false);
    } else if (!manual.Enabled()) {
        // Reached only with manual aiming off; a resume during manual aiming leaves the automatic
        // system as it was.
        automatic.SetEnabled(true);
    }
    const bool running = !stopTime;
    world.GetSystem<EnemiesMoveSystem>().SetEnabled(running);
    world.GetSystem<EnemiesAnimationSystem>().SetEnabled(running);
    world.GetSystem<TurretShootingSystem>().SetEnabled(running);
    world.GetSystem<TeslaShootingSystem>().SetEnabled(running);
    world.GetSystem<MortarShootingSystem>().SetEnabled(running);
    world.GetSystem<DamageQueueSystem>().SetEnabled(running);
}

} // namespace bridgehold
