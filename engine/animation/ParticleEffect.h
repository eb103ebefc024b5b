#pragma once
#include "engine/core/Component.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Material;

struct ParticleEffectSettings {
    // Seconds of one emission cycle.
    float duration = 1.0f;
    // A looping effect starts a new cycle when one ends, until it is stopped.
    bool looping = false;
    // Particles per second while a cycle runs.
    float emissionRate = 10.0f;
    // Particles emitted at once at the start of every cycle: flashes and blasts are bursts.
    int burstCount = 0;
    // Seconds a particle lives.
    float startLifetime = 1.0f;
    // In the effect's local axes, turned into the world when a particle is emitted.
    glm::vec3 startVelocity{0.0f};
    // Emission stops short of this count rather than growing without bound.
    int maxParticles = 1000;
    // Pooled effects play when the pool switches them on.
    bool playOnEnable = false;
    // Degrees around the start velocity within which each particle's direction falls: 0 keeps
    // them all on it, 180 sends them every way (a blast).
    float spreadAngle = 0.0f;
    // Each particle's speed is the start speed times a factor in [1 - speedVariation, 1].
    float speedVariation = 0.0f;
    // World units per second squared, pulling particles down.
    float gravity = 0.0f;
    // How a particle looks over its life, from its birth to its death: size in world units (times
    // the effect's scale when it was emitted) and colour.
    float startSize = 0.2f;
    float endSize = 0.2f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
};

struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;
    float lifetime;
    // The effect's scale when the particle was emitted: a blast scaled up throws bigger sparks further.
    float scale = 1.0f;
};

enum class ParticleStop { Emitting, EmittingAndClear };

// A simple particle emitter simulated on game time. Particles live in world space: they stay
// where they were emitted when the effect moves on (a tesla trail leaves sparks behind). Given a
// material, the effect draws its particles as quads facing the main camera, gathered with those of
// every effect of the same material into one instanced draw a frame; without one it only
// simulates them.
//
// Directions and speeds vary by a sequence of the effect's own, never by the game's random
// source: how an effect looks must not change what the game draws next.
class ParticleEffect : public Component {
public:
    // Throws AnimationError for settings that cannot play (no duration, negative rates or counts).
    explicit ParticleEffect(ParticleEffectSettings settings = {});

    // Starts a new cycle from its beginning, even while one runs: a turret firing faster than its
    // muzzle flash lasts still flashes at every shot. Particles already out live on.
    void Play();
    void Stop(ParticleStop stop = ParticleStop::Emitting);
    // Emits at once, whether the effect plays or not; throws AnimationError for a negative count.
    void Emit(int count);
    // Emits up to count particles spread evenly along the line from `from` to `to`, each moved
    // by up to `jitter` world units on every axis: a bolt or a streak. Throws AnimationError for
    // a negative count.
    void EmitAlong(const glm::vec3& from, const glm::vec3& to, int count, float jitter);

    // Played and not stopped, until a non-looping cycle has ended and its last particle died.
    bool IsPlaying() const { return m_playing; }
    bool IsEmitting() const { return m_emitting; }
    // Playing, or particles still out: a pool may hand the effect out again once this is false.
    bool IsAlive() const { return m_playing || !m_particles.empty(); }

    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& Particles() const { return m_particles; }
    const ParticleEffectSettings& Settings() const { return m_settings; }

    // Typically a "Particle" material: blended over the scene without hiding what lies behind.
    void SetMaterial(std::shared_ptr<const Material> material) { m_material = std::move(material); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Simulate(float delta);
    void RunEmission(float delta);
    // Emits up to count particles at the effect, as far as the particle limit allows.
    void Spawn(double count);
    // How many of count particles the limit leaves room for.
    int Room(double count) const;
    // A new particle at `position`, flying as the effect's settings and transform say.
    Particle Born(const glm::vec3& position);
    glm::vec3 Scatter(const glm::vec3& velocity);
    // A number in [0, 1) from the effect's own sequence.
    float NextUnit();
    void Draw();

    ParticleEffectSettings m_settings;
    std::vector<Particle> m_particles;
    bool m_playing = false;
    bool m_emitting = false;
    float m_cycleTime = 0;
    // The fraction of a particle owed by the emission rate, carried from frame to frame.
    double m_emissionDebt = 0;
    std::uint32_t m_sequence = 0;

    std::shared_ptr<const Material> m_material;
};

} // namespace engine
