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

class Mortar;

// What a mortar shows of its fight, every frame before the simulation pass: the base turns
// towards where the target stands now, and the shot animation starts in the frame before the
// shot. It also holds the barrel end shells appear at and the flashes played at each shot.
//
// Sits beside the Mortar component on the mortar's object, which keeps its health check.
class MortarEffects : public engine::Component {
public:
    // Fraction of the way to the goal rotation the base turns per second.
    static constexpr float TurnRate = 5.0f;

    // Scene set-up.
    void SetRotatingBase(engine::Ref<engine::SceneObject> base) { m_rotatingBase = std::move(base); }
    void SetBarrelEnd(engine::Ref<engine::SceneObject> barrelEnd) { m_barrelEnd = std::move(barrelEnd); }
    void SetParticleSystems(std::vector<engine::Ref<engine::ParticleEffect>> effects) { m_particleSystems = std::move(effects); }

    void PlayShootingParticles();
    // Where shells appear; the mortar's own position when the scene gave it no barrel end.
    glm::vec3 GetBarrelEndPosition() const;

protected:
    // Finds the mortar and its animator on its own object.
    void Start() override;
    void Update() override;

private:
    void TurnBase(float deltaTime, const glm::vec3& targetPosition);

    engine::Ref<Mortar> m_mortar;
    engine::Ref<engine::SceneObject> m_rotatingBase;
    engine::Ref<engine::SceneObject> m_barrelEnd;
    engine::Ref<engine::Animator> m_animator;
    std::vector<engine::Ref<engine::ParticleEffect>> m_particleSystems;
    bool m_hasShot = false;
};

} // namespace bridgehold
