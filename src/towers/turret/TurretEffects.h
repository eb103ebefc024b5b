#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class Animator;
class ParticleEffect;
class SceneObject;
} // namespace engine

namespace bridgehold {

class Turret;

// What a turret shows of its fight, every frame before the simulation pass and from what the
// simulation left in the previous one: the base turns to where the target stood when it was
// chosen, the shot animation and barrel flashes play just before a shot, and after losing its
// target the turret holds its aim for half a second before it turns back to face +z.
//
// Sits beside the Turret component on the turret's object, which keeps its health check.
class TurretEffects : public engine::Component {
public:
    // Seconds a turret keeps its aim after losing its target.
    static constexpr float AimHoldSeconds = 0.5f;
    // Fraction of the way to the goal rotation the base turns per second.
    static constexpr float TurnRate = 10.0f;

    // Scene set-up. The second barrel may have no effects: the right barrel then flashes on every shot.
    void SetBase(engine::Ref<engine::SceneObject> base) { m_base = std::move(base); }
    void SetAnimator(engine::Ref<engine::Animator> animator) { m_animator = std::move(animator); }
    void SetBarrelEffects(std::vector<engine::Ref<engine::ParticleEffect>> rightBarrel,
                          std::vector<engine::Ref<engine::ParticleEffect>> secondBarrel);

protected:
    void Start() override;
    void Update() override;

private:
    void Aim(float deltaTime, const glm::vec3& targetPosition);
    void TurnBack(float deltaTime);
    void PlayShot();

    engine::Ref<Turret> m_turret;
    engine::Ref<engine::SceneObject> m_base;
    engine::Ref<engine::Animator> m_animator;
    std::vector<engine::Ref<engine::ParticleEffect>> m_RightBarrelParticleSystem;
    std::vector<engine::Ref<engine::ParticleEffect>> m_SecondBarrelParticleSystem;
    float m_timer = AimHoldSeconds;
    int m_counter = 0;
    bool m_hasPlayedAnimation = false;
};

} // namespace bridgehold
