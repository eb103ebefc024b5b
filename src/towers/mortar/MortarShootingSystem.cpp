/*
 * Counts down mortar reloads and fires the mortars that are ready. One pass lowers the timers; a
 * second takes a shell from MortarBulletManager for each ready mortar, aims it, starts its flight
 * and records an entity for it. The shell's key, stored in that entity, is what
 * MortarBulletParenting and MortarBulletSystem later use to find the scene object again.
 */
#include "src/towers/mortar/MortarShootingSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/MortarBulletComponents.h"
#include "src/combat/components/TowerEntityComponents.h"
#include "src/sound/SoundManager.h"
#include "src/towers/mortar/MortarBullet.h"
#include "src/towers/mortar/MortarBulletManager.h"

namespace bridgehold {

void MortarShootingSystem::OnCreate(engine::ecs::World& world) {
    // Two queries, because reloads must run without a target: this one asks only for the timer,
    // while the firing query also demands a target and the attack values.
    m_timers = &AddQuery(world.CreateQuery().All<MortarEntity, AttackTimerStateComponent>());
    m_mortars = &AddQuery(world.CreateQuery()
                              .All<MortarEntity, AttackTimerStateComponent, AttackTimerOriginalComponent, HasTargetComponent,
                                   AttackDamageComponent, AttackRadiusComponent, ParentComponent>());
    m_bulletArchetype = &world.GetArchetype<MortarBulletEntity, MortarBulletParentComponent, Position>();
}

void MortarShootingSystem::OnUpdate(engine::ecs::World& world) {
    const float deltaTime = engine::Time::DeltaTime();
    m_timers->ForEachParallel([deltaTime](AttackTimerStateComponent& timer) { timer.Value -= deltaTime; });
    // Comes after the countdown, so mortars go on reloading even while there is no manager to fire
    // through.
    if (!MortarBulletManager::Initialized()) {
        return;
    }
    MortarBulletManager& bullets = *MortarBulletManager::Instance();
    engine::ecs::CommandBuffer& endOfFrame = world.EndFrameBuffer();
    bool fired = false;
    // Scene objects are made and moved here, so this loop stays on the main thread.
    m_mortars->ForEach([&](AttackTimerStateComponent& timer, const AttackTimerOriginalComponent& reload,
                           const HasTargetComponent& target, const AttackDamageComponent& damage,
                           const AttackRadiusComponent& radius, const ParentComponent& parent) {
        // Exactly 0 counts as ready, and a mortar that has waited for a target may be far below
        // it.
        if (timer.Value > 0) {
            return;
        }
        const Position* targetPosition = world.TryGet<Position>(target.Target);
        if (targetPosition == nullptr) {
            return;  // nothing to aim at; the shot waits for a target that is there
        }
        MortarBullet& shell = bullets.InstantiateBullet(parent.ParentId);
        shell.AttackRadius = radius.Value;
        engine::Transform& transform = shell.GetTransform();
        // Kept as a copy, so the heading, the flight and the new entity all start from the same
        // barrel point.
        const glm::vec3 shellPosition = transform.Position();
        // Looking straight down has no heading; such a shell keeps its spawn rotation and drops.
        if (targetPosition->Value.x != shellPosition.x || targetPosition->Value.z != shellPosition.z) {
            transform.LookAt(targetPosition->Value);
        }
        shell.StartSimulation(shellPosition, targetPosition->Value, target.Target);
        // DestroyBullet clears this link on retirement, so a shell that comes back through it gets
        // a new entity here.
        if (shell.ChildEntity.IsNull()) {
            // Creation is only recorded here, so the world gains no entity while the query is
            // being walked.
            const engine::ecs::Entity entity = endOfFrame.Create(*m_bulletArchetype);
            // The age starts at 0, from which MortarBulletSystem counts the arming time.
            endOfFrame.Set(entity, MortarBulletEntity{0, damage.Value, radius.Value});
            endOfFrame.Set(entity, MortarBulletParentComponent{shell.GetKey()});
            endOfFrame.Set(entity, Position{shellPosition});
            shell.ChildEntity = entity;
        }
        // Assigned rather than added, so waiting earns no extra shots: a timer at -3 with a reload
        // of 2 goes to 2, not to -1.
        timer.Value = reload.OriginalValue;
        fired = true;
    });
    // One sound however many mortars fired.
    if (fired) {
        PlaySound(Sound::MortarShoot);
    }
}

} // namespace bridgehold
