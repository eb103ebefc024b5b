#include "src/frame/FrameOrder.h"

#include "engine/ecs/World.h"
#include "src/combat/AttackSystemGroup.h"
#include "src/towers/ParentingSystem.h"
#include "src/combat/damage/DamageQueueSystem.h"
#include "src/towers/mortar/MortarBulletParenting.h"
#include "src/towers/mortar/MortarBulletSystem.h"
#include "src/towers/mortar/MortarShootingSystem.h"
#include "src/combat/targeting/AutoTargetingSystem.h"
#include "src/combat/targeting/ManualTargetingSystem.h"
#include "src/combat/targeting/TargetCheckSystem.h"
#include "src/combat/tesla/TeslaShootingSystem.h"
#include "src/combat/tutorial/TutorialSystem.h"
#include "src/combat/turret/TurretShootingSystem.h"
#include "src/enemies/EnemiesMoveSystem.h"
#include "src/enemies/EnemiesTargetingSystem.h"
#include "src/enemies/EvennessSystem.h"
#include "src/enemies/attacks/EnemiesAttackSystem.h"
#include "src/enemies/attacks/EnemyBombersSystem.h"
#include "src/enemies/deaths/DraggedTowerLoseSystem.h"
#include "src/enemies/deaths/EnemiesDeadSystem.h"
#include "src/enemies/rendering/BossHpBarRenderingSystem.h"
#include "src/enemies/rendering/BossHpBarRenderingSystemWithoutInstancing.h"
#include "src/enemies/rendering/EnemiesAnimationSystem.h"
#include "src/enemies/rendering/EnemiesRenderingSystem.h"
#include "src/enemies/rendering/EnemiesRenderingSystemWithoutInstancing.h"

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
    //  3. Targets that are gone are dropped; a tutorial step may watch for the first enemy in a
    //     tower's range (off unless a step switches it on); shells' entities follow their scene
    //     objects.
    simulation.Add(world.CreateSystem<TargetCheckSystem>());
    simulation.Add(world.CreateSystem<TutorialSystem>());
    simulation.Add(world.CreateSystem<MortarBulletParenting>());
    //  4. One enemy in eight swaps the side it steps aside to.
    simulation.Add(world.CreateSystem<EvennessSystem>());
    //  5. Enemies walk over the lane grid.
    simulation.Add(world.CreateSystem<EnemiesMoveSystem>());
    //  6. Enemies in reach take their target; sprites animate and are drawn. The back-of-grid
    //     loss test watches the walked positions here too.
    simulation.Add(world.CreateSystem<EnemiesTargetingSystem>());
    simulation.Add(world.CreateSystem<EnemiesAnimationSystem>());
    simulation.Add(world.CreateSystem<EnemiesRenderingSystem>());
    simulation.Add(world.CreateSystem<EnemiesRenderingSystemWithoutInstancing>());
    simulation.Add(world.CreateSystem<DraggedTowerLoseSystem>());
    //  7. The attack group, in its own order.
    auto& attack = world.CreateSystem<AttackSystemGroup>();
    simulation.Add(attack);
    //     7.1 Towers take targets. Manual aiming takes over only while a finger holds the
    //         battlefield.
    attack.Add(world.CreateSystem<AutoTargetingSystem>());
    auto& manualTargeting = world.CreateSystem<ManualTargetingSystem>();
    manualTargeting.SetEnabled(false);
    attack.Add(manualTargeting);
    //     7.2 Towers fire.
    attack.Add(world.CreateSystem<TurretShootingSystem>());
    attack.Add(world.CreateSystem<TeslaShootingSystem>());
    attack.Add(world.CreateSystem<MortarShootingSystem>());
    //     7.3 Shells land.
    attack.Add(world.CreateSystem<MortarBulletSystem>());
    //     7.4 Enemies strike; bombers explode.
    attack.Add(world.CreateSystem<EnemiesAttackSystem>());
    attack.Add(world.CreateSystem<EnemyBombersSystem>());
    //  8. All damage queued this frame is applied.
    simulation.Add(world.CreateSystem<DamageQueueSystem>());
    //  9. Boss health bars show the damage that just landed.
    simulation.Add(world.CreateSystem<BossHpBarRenderingSystem>());
    simulation.Add(world.CreateSystem<BossHpBarRenderingSystemWithoutInstancing>());
    // 10. Dead enemies are reported and their destruction recorded in the begin-of-frame buffer.
    simulation.Add(world.CreateSystem<EnemiesDeadSystem>());
    //
    // Not in the order: GoEnemiesForwardSystem, KillAllSystem and BossSearchSystem are created when
    // the game asks for them, do their work at once and switch themselves off.
}

} // namespace bridgehold
