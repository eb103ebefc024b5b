#include "src/combat/FrameOrder.h"

#include "engine/ecs/World.h"
#include "src/combat/AttackSystemGroup.h"
#include "src/combat/ParentingSystem.h"
#include "src/combat/damage/DamageQueueSystem.h"
#include "src/combat/targeting/AutoTargetingSystem.h"
#include "src/combat/targeting/ManualTargetingSystem.h"
#include "src/combat/targeting/TargetCheckSystem.h"
#include "src/combat/tesla/TeslaShootingSystem.h"
#include "src/combat/turret/TurretShootingSystem.h"

namespace bridgehold {

// The one list of the simulation pass. What the systems rely on: a target chosen in frame N is
// shot at from frame N + 1 (it lands with the end-of-frame buffer); all damage of a frame lands
// at once after every attacker has acted; an enemy killed in frame N is reported in frame N and
// destroyed at the start of frame N + 1, before TargetCheckSystem drops it from the towers that
// aimed at it. Systems within one step do not depend on each other.
//
// Steps 1 and 11, the playback of the begin-of-frame and end-of-frame buffers, are the world's
// own, around the Simulation group.
void BuildFrameOrder(engine::ecs::World& world) {
    engine::ecs::SystemGroup& simulation = world.Simulation();

    //  2. Child entities move to their towers; orphans are destroyed.
    simulation.Add(world.CreateSystem<ParentingSystem>());
    //  3. TargetCheckSystem, MortarBulletParenting, TutorialSystem (switched off until a tutorial
    //     step switches it on).
    simulation.Add(world.CreateSystem<TargetCheckSystem>());
    //  4. EvennessSystem.
    //  5. EnemiesMoveSystem.
    //  6. EnemiesTargetingSystem, EnemiesAnimationSystem; then EnemiesRenderingSystem and
    //     EnemiesRenderingSystemWithoutInstancing.
    //  7. The attack group, in its own order:
    //     7.1 AutoTargetingSystem, ManualTargetingSystem;
    //     7.2 TurretShootingSystem, TeslaShootingSystem, MortarShootingSystem;
    //     7.3 MortarBulletSystem;
    //     7.4 EnemiesAttackSystem, EnemyBombersSystem.
    auto& attack = world.CreateSystem<AttackSystemGroup>();
    simulation.Add(attack);
    attack.Add(world.CreateSystem<AutoTargetingSystem>());
    // Manual aiming takes over only while a finger holds the battlefield.
    auto& manualTargeting = world.CreateSystem<ManualTargetingSystem>();
    manualTargeting.SetEnabled(false);
    attack.Add(manualTargeting);
    attack.Add(world.CreateSystem<TurretShootingSystem>());
    attack.Add(world.CreateSystem<TeslaShootingSystem>());
    //  8. DamageQueueSystem: all damage queued this frame is applied.
    simulation.Add(world.CreateSystem<DamageQueueSystem>());
    //  9. BossHpBarRenderingSystem, BossHpBarRenderingSystemWithoutInstancing.
    // 10. EnemiesDeadSystem: dead enemies are reported and their destruction recorded in the
    //     begin-of-frame buffer.
    //
    // Not in the order: GoEnemiesForwardSystem, KillAllSystem and BossSearchSystem are created when
    // the game asks for them, do their work at once and switch themselves off.
}

} // namespace bridgehold
