/*
 * Shows a mortar's fight by reading its child entity: the base follows the target's position and
 * the reload timer triggers the shot animation. Start looks up the components on the same object,
 * and Update reads the combat world without changing it. MortarBulletManager calls the particle
 * and barrel methods when a shell is made.
 */
#include "src/towers/mortar/MortarEffects.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "src/combat/CombatWorld.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/TowerEntityComponents.h"
#include "src/towers/Mortar.h"

#include <glm/gtc/quaternion.hpp>


namespace bridgehold {

void MortarEffects::PlayShootingParticles() {
    for (const engine::Ref<engine::ParticleEffect>& effect : m_particleSystems) {
        if (engine::ParticleEffect* particles = effect.Get()) {
            particles->Play();
        }
    }
}

glm::vec3 MortarEffects::GetBarrelEndPosition() const {
    if (const engine::SceneObject* barrelEnd = m_barrelEnd.Get()) {
        return barrelEnd->GetTransform().Position();
    }
    return GetTransform().Position();
}

// A component that is not found leaves its Ref empty: without a mortar Update does nothing, and
// without an animator only the trigger is skipped.
void MortarEffects::Start() {
    if (Mortar* mortar = Object().GetComponent<Mortar>()) {
        m_mortar = engine::RefTo(*mortar);
    }
    if (engine::Animator* animator = Object().GetComponent<engine::Animator>()) {
        m_animator = engine::RefTo(*animator);
    }
}

void MortarEffects::Update() {
    const Mortar* mortar = m_mortar.Get();
    const engine::ecs::World* found = CombatWorld::FindWorld();
    if (mortar == nullptr || found == nullptr) {
        return;
    }
    const engine::ecs::World& world = *found;
    const engine::ecs::Entity child = mortar->GetChildEntity();
    const HasTargetComponent* target = world.TryGet<HasTargetComponent>(child);
    // Without a target the timer is not looked at either, so an idle mortar whose reload has run
    // out does not play its shot.
    if (target == nullptr) {
        return;
    }
    const float deltaTime = engine::Time::DeltaTime();
    // A target without a position leaves the base as it stands, but the timer is still handled
    // below.
    if (const Position* targetPosition = world.TryGet<Position>(target->Target)) {
        TurnBase(deltaTime, targetPosition->Value);
    }
    const AttackTimerStateComponent* timer = world.TryGet<AttackTimerStateComponent>(child);
    if (timer == nullptr) {
        return;
    }
    // The simulation takes this frame's time off the timer before it fires, so the animation
    // starts in the frame before the shot.
    if (timer->Value - deltaTime < 0 && !m_hasShot) {
        if (engine::Animator* animator = m_animator.Get()) {
            animator->SetTrigger("Shoot");
        }
        // While the timer stays at or below zero, as when a shot waits for a target's position,
        // this flag keeps the trigger from being set every frame.
        m_hasShot = true;
    }
    if (timer->Value > 0 && m_hasShot) {
        m_hasShot = false;
    }
}

void MortarEffects::TurnBase(float deltaTime, const glm::vec3& targetPosition) {
    engine::SceneObject* base = m_rotatingBase.Get();
    if (base == nullptr) {
        return;
    }
    engine::Transform& transform = base->GetTransform();
    const glm::vec3 from = transform.Position();
    // Height is left out, so the goal heading stays level however high or low the target is.
    const glm::vec3 look{targetPosition.x - from.x, 0.0f, targetPosition.z - from.z};
    // A target straight above or below gives a zero vector, which has no heading to turn to.
    if (look.x == 0 && look.z == 0) {
        return;
    }
    // In a frame of 0.02 s the fraction is 0.1, a tenth of the remaining turn, so the base slows
    // down as it nears its goal.
    transform.SetRotation(engine::TurnTowards(transform.Rotation(), engine::LookRotation(look), TurnRate * deltaTime));
}

} // namespace bridgehold
