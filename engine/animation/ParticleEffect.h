#pragma once
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {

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
};

struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;
    float lifetime;
};

enum class ParticleStop { Emitting, EmittingAndClear };

// A simple particle emitter simulated on game time. Particles live in world space: they stay
// where they were emitted when the effect moves on (a tesla trail leaves sparks behind). The
// renderer reads Particles() to draw them; nothing here draws.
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

    // Played and not stopped, until a non-looping cycle has ended and its last particle died.
    bool IsPlaying() const { return m_playing; }
    bool IsEmitting() const { return m_emitting; }
    // Playing, or particles still out: a pool may hand the effect out again once this is false.
    bool IsAlive() const { return m_playing || !m_particles.empty(); }

    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& Particles() const { return m_particles; }
    const ParticleEffectSettings& Settings() const { return m_settings; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Simulate(float delta);
    void RunEmission(float delta);
    // Emits up to count particles, as far as the particle limit allows.
    void Spawn(double count);

    ParticleEffectSettings m_settings;
    std::vector<Particle> m_particles;
    bool m_playing = false;
    bool m_emitting = false;
    float m_cycleTime = 0;
    // The fraction of a particle owed by the emission rate, carried from frame to frame.
    double m_emissionDebt = 0;
};

} // namespace engine
