#include "engine/animation/ParticleEffect.h"

#include "engine/animation/AnimationError.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool IsPositive(float value) { return std::isfinite(value) && value > 0; }

} // namespace

ParticleEffect::ParticleEffect(ParticleEffectSettings settings) : m_settings(settings) {
    if (!IsPositive(m_settings.duration)) {
        throw AnimationError("a particle effect's duration must be positive");
    }
    if (!IsPositive(m_settings.startLifetime)) {
        throw AnimationError("a particle effect's start lifetime must be positive");
    }
    if (!std::isfinite(m_settings.emissionRate) || m_settings.emissionRate < 0) {
        throw AnimationError("a particle effect's emission rate must be 0 or more");
    }
    if (m_settings.burstCount < 0 || m_settings.maxParticles < 0) {
        throw AnimationError("a particle effect's burst and particle limit must be 0 or more");
    }
}

void ParticleEffect::Play() {
    Wake();
    m_playing = true;
    m_emitting = true;
    m_cycleTime = 0;
    m_emissionDebt = 0;
    Spawn(m_settings.burstCount);
}

void ParticleEffect::Stop(ParticleStop stop) {
    m_playing = false;
    m_emitting = false;
    if (stop == ParticleStop::EmittingAndClear) {
        m_particles.clear();
    }
}

void ParticleEffect::Emit(int count) {
    if (count < 0) {
        throw AnimationError("cannot emit a negative number of particles");
    }
    Wake();
    Spawn(count);
}

void ParticleEffect::OnEnable() {
    if (m_settings.playOnEnable) {
        Play();
    }
}

// A switched-off effect shows nothing, so it keeps nothing to show when it comes back.
void ParticleEffect::OnDisable() { Stop(ParticleStop::EmittingAndClear); }

void ParticleEffect::Update() {
    if (!m_emitting && m_particles.empty()) {
        // Most effects sit idle until their tower fires: they sleep until played again.
        m_playing = false;
        Sleep();
        return;
    }
    const float delta = Time::DeltaTime();
    Simulate(delta);
    RunEmission(delta);
    if (!m_emitting && m_particles.empty()) {
        m_playing = false;
    }
}

void ParticleEffect::Simulate(float delta) {
    for (Particle& particle : m_particles) {
        particle.age += delta;
        particle.position += particle.velocity * delta;
    }
    // Every particle lives the start lifetime and all age by the same steps, so they die in the
    // order they were emitted: the dead are always the first few.
    const auto firstAlive = std::find_if(m_particles.begin(), m_particles.end(),
                                         [](const Particle& particle) { return particle.age < particle.lifetime; });
    m_particles.erase(m_particles.begin(), firstAlive);
}

void ParticleEffect::RunEmission(float delta) {
    if (!m_emitting) {
        return;
    }
    const float duration = m_settings.duration;
    // A non-looping cycle emits only for the part of the frame before its end.
    const float emitting = m_settings.looping ? delta : std::min(delta, duration - m_cycleTime);
    m_emissionDebt += static_cast<double>(m_settings.emissionRate) * emitting;
    // Most frames owe less than a whole particle: nothing to emit yet.
    if (m_emissionDebt >= 1) {
        const double due = std::floor(m_emissionDebt);
        m_emissionDebt -= due;
        Spawn(due);
    }

    m_cycleTime += delta;
    if (m_cycleTime < duration) {
        return;
    }
    if (!m_settings.looping) {
        m_emitting = false;
        return;
    }
    const double cyclesStarted = std::floor(m_cycleTime / duration);
    m_cycleTime = std::fmod(m_cycleTime, duration);
    Spawn(cyclesStarted * m_settings.burstCount);
}

void ParticleEffect::Spawn(double count) {
    const double room = m_settings.maxParticles - static_cast<double>(m_particles.size());
    const int spawned = static_cast<int>(std::clamp(count, 0.0, std::max(room, 0.0)));
    if (spawned == 0) {
        return;
    }
    const Transform& transform = GetTransform();
    const glm::vec3 position = transform.Position();
    const glm::vec3 velocity = transform.Rotation() * m_settings.startVelocity;
    for (int i = 0; i < spawned; ++i) {
        m_particles.push_back(Particle{position, velocity, 0.0f, m_settings.startLifetime});
    }
}

} // namespace engine
