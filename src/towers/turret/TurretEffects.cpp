/*
 * Turns combat state into what the turret shows. Update reads the child entity's target and attack
 * timer each frame: with a target it aims the base and may play a shot, without one it lets the
 * hold time run out and then turns the base back. Nothing is written to the combat world. The
 * state kept between frames is the hold timer, the barrel counter and the animation flag.
 */
#include "src/towers/turret/TurretEffects.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "src/combat/CombatWorld.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/TowerEntityComponents.h"
#include "src/towers/Turret.h"
#include "src/vibration/VibrationManager.h"

#include <glm/gtc/quaternion.hpp>


namespace bridgehold {
namespace {

void PlayAll(const std::vector<engine::Ref<engine::ParticleEffect>>& effects) {
    for (const engine::Ref<engine::ParticleEffect>& effect : effects) {
        if (engine::ParticleEffect* particles = effect.Get()) {
            particles->Play();
        }
    }
}

} // namespace

void TurretEffects::SetBarrelEffects(std::vector<engine::Ref<engine::ParticleEffect>> rightBarrel,
                                     std::vector<engine::Ref<engine::ParticleEffect>> secondBarrel) {
    m_RightBarrelParticleSystem = std::move(rightBarrel);
    m_SecondBarrelParticleSystem = std::move(secondBarrel);
}

void TurretEffects::Start() {
    if (Turret* turret = Object().GetComponent<Turret>()) {
        m_turret = engine::RefTo(*turret);
    }
}

void TurretEffects::Update() {
    const Turret* turret = m_turret.Get();
    const engine::ecs::World* found = CombatWorld::FindWorld();
    if (turret == nullptr || found == nullptr) {
        return;
    }
    const engine::ecs::World& world = *found;
    const engine::ecs::Entity child = turret->GetChildEntity();
    const float deltaTime = engine::Time::DeltaTime();
    if (!world.Has<HasTargetComponent>(child)) {
        // Counts down from AimHoldSeconds, which every frame with a target restores. At 0.2 s a
        // frame it reads 0.3, 0.1, then -0.1, so the turn back starts on the third frame.
        m_timer -= deltaTime;
        if (m_timer < 0) {
            TurnBack(deltaTime);
        }
        return;
    }
    m_timer = AimHoldSeconds;
    if (const TargetPositionComponent* target = world.TryGet<TargetPositionComponent>(child)) {
        Aim(deltaTime, target->Value);
    }
    const AttackTimerStateComponent* timer = world.TryGet<AttackTimerStateComponent>(child);
    if (timer != nullptr && timer->Value < 0 && !m_hasPlayedAnimation) {
        m_hasPlayedAnimation = true;
        AimedShotVibration(TowerType::Turret);
        PlayShot();
    } else {
        m_hasPlayedAnimation = false;
    }
}

void TurretEffects::Aim(float deltaTime, const glm::vec3& targetPosition) {
    engine::SceneObject* base = m_base.Get();
    if (base == nullptr) {
        return;
    }
    engine::Transform& transform = base->GetTransform();
    const glm::vec3 from = transform.Position();
    // The base's model faces away from its barrels, hence the look from the target towards the turret.
    const glm::vec3 look{-(targetPosition.x - from.x), 0.0f, -(targetPosition.z - from.z)};
    // A target straight above or below leaves no horizontal direction to look along, so the base
    // keeps its rotation.
    if (look.x == 0 && look.z == 0) {
        return;
    }
    // The step scales with the frame time: a 0.02 s frame covers 0.2 of the remaining turn, so the
    // base slows as it nears the goal.
    transform.SetRotation(engine::TurnTowards(transform.Rotation(), engine::LookRotation(look), TurnRate * deltaTime));
}

void TurretEffects::TurnBack(float deltaTime) {
    if (engine::SceneObject* base = m_base.Get()) {
        engine::Transform& transform = base->GetTransform();
        // glm takes w first, so this quaternion is the identity rotation.
        transform.SetRotation(engine::TurnTowards(transform.Rotation(), glm::quat(1, 0, 0, 0), TurnRate * deltaTime));
    }
}

void TurretEffects::PlayShot() {
    if (engine::Animator* animator = m_animator.Get()) {
        animator->SetTrigger("Shoot");
    }
    // With a second barrel the counter alternates between 0 and 1. At 0 the right barrel flashes
    // and the counter rises to 1; at 1 the second barrel flashes and it returns to 0. Without
    // second-barrel effects it stays at 0, so this test passes on every shot.
    if (m_counter == 0) {
        PlayAll(m_RightBarrelParticleSystem);
    }
    if (!m_SecondBarrelParticleSystem.empty()) {
        if (m_counter <= 0) {
            ++m_counter;
        } else {
            PlayAll(m_SecondBarrelParticleSystem);
            m_counter = 0;
        }
    }
}

} // namespace bridgehold
