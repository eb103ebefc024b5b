#include "engine/animation/ParticleEffect.h"

#include "engine/animation/AnimationError.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/QuadBatches.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool IsPositive(float value) { return std::isfinite(value) && value > 0; }

// Kept with the engine: every effect of a game starts its sequence somewhere else, so two blasts
// side by side never throw the same sparks, and a game looks the same every time it is played.
struct ParticleSequences {
    std::uint32_t next = 0x2545F491u;
};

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
    Draw();
}

void ParticleEffect::Simulate(float delta) {
    const glm::vec3 pull(0.0f, -m_settings.gravity * delta, 0.0f);
    for (Particle& particle : m_particles) {
        particle.age += delta;
        particle.velocity += pull;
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
    const int spawned = Room(count);
    if (spawned == 0) {
        return;
    }
    const glm::vec3 position = GetTransform().Position();
    for (int i = 0; i < spawned; ++i) {
        m_particles.push_back(Born(position));
    }
}

void ParticleEffect::EmitAlong(const glm::vec3& from, const glm::vec3& to, int count, float jitter) {
    if (count < 0) {
        throw AnimationError("cannot emit a negative number of particles");
    }
    Wake();
    const int spawned = Room(count);
    for (int i = 0; i < spawned; ++i) {
        const float along = (static_cast<float>(i) + 0.5f) / static_cast<float>(spawned);
        const glm::vec3 nudge(NextUnit() - 0.5f, NextUnit() - 0.5f, NextUnit() - 0.5f);
        m_particles.push_back(Born(from + (to - from) * along + nudge * (2.0f * jitter)));
    }
}

int ParticleEffect::Room(double count) const {
    const double room = m_settings.maxParticles - static_cast<double>(m_particles.size());
    return static_cast<int>(std::clamp(count, 0.0, std::max(room, 0.0)));
}

Particle ParticleEffect::Born(const glm::vec3& position) {
    const Transform& transform = GetTransform();
    const float scale = transform.LossyScale().x;
    const glm::vec3 velocity = transform.Rotation() * m_settings.startVelocity * scale;
    const bool varies = m_settings.spreadAngle > 0 || m_settings.speedVariation > 0;
    return Particle{position, varies ? Scatter(velocity) : velocity, 0.0f, m_settings.startLifetime, scale};
}

glm::vec3 ParticleEffect::Scatter(const glm::vec3& velocity) {
    const float speed = glm::length(velocity) * (1.0f - m_settings.speedVariation * NextUnit());
    if (speed <= 0) {
        return glm::vec3(0.0f);
    }
    // A direction spread evenly over the cap of the sphere within the angle of the +z axis, then
    // turned onto the start velocity.
    const float widest = std::cos(glm::radians(std::clamp(m_settings.spreadAngle, 0.0f, 180.0f)));
    const float cosine = 1.0f - NextUnit() * (1.0f - widest);
    const float sine = std::sqrt(std::max(0.0f, 1.0f - cosine * cosine));
    const float turn = glm::two_pi<float>() * NextUnit();
    const glm::vec3 onAxis(sine * std::cos(turn), sine * std::sin(turn), cosine);
    return glm::rotation(glm::vec3(0, 0, 1), glm::normalize(velocity)) * onAxis * speed;
}

float ParticleEffect::NextUnit() {
    if (m_sequence == 0) {
        std::uint32_t& next = Engine::Current().Local<ParticleSequences>().next;
        next = next * 1664525u + 1013904223u;
        m_sequence = next | 1u;
    }
    // xorshift32: cheap, and never stuck at 0 from an odd start.
    m_sequence ^= m_sequence << 13;
    m_sequence ^= m_sequence >> 17;
    m_sequence ^= m_sequence << 5;
    return static_cast<float>(m_sequence >> 8) / static_cast<float>(1u << 24);
}

void ParticleEffect::Draw() {
    if (m_material == nullptr || m_particles.empty() || !Graphics::IsDrawing()) {
        return;
    }
    const Camera* camera = Camera::Main();
    const glm::mat3 turn = glm::mat3_cast(camera != nullptr ? camera->GetTransform().Rotation() : glm::quat(1, 0, 0, 0));
    // Drawn with every other effect of its material, in one draw for all of them.
    QuadBatch& batch = QuadBatches::For(m_material, Object().Layer());
    const glm::vec4 colorChange = m_settings.endColor - m_settings.startColor;
    const float sizeChange = m_settings.endSize - m_settings.startSize;
    for (const Particle& particle : m_particles) {
        const float life = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
        const float size = (m_settings.startSize + sizeChange * life) * particle.scale;
        batch.matrices.emplace_back(glm::vec4(turn[0] * size, 0.0f), glm::vec4(turn[1] * size, 0.0f),
                                    glm::vec4(turn[2] * size, 0.0f), glm::vec4(particle.position, 1.0f));
        batch.colors.push_back(m_settings.startColor + colorChange * life);
    }
}

} // namespace engine
