/*
 * Builds sound in three stages: tables, noise and filter coefficients supply the raw signal, a
 * Track sums voices in floats, and ToSamples turns the sum into 16-bit integers. Sums may pass
 * full scale while a track is being mixed, since nothing is limited until the final clamp.
 * Normalise measures the peak of what the track holds at that moment, so it belongs after the last
 * Mix or Add. Times in seconds become sample positions by rounding to the nearest sample.
 */
#include "assets/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace assets::synth {
namespace {

// One cycle plus the first sample again, so reading between the last two needs no wrap.
std::vector<float> Cycle(std::initializer_list<float> harmonics) {
    std::vector<float> cycle(detail::kTableSize + 1, 0.0f);
    // Runs to kTableSize inclusive to fill the extra slot, which ReadCycle reads as index + 1 when
    // the phase falls in the last step.
    for (int i = 0; i <= detail::kTableSize; ++i) {
        int partial = 1;
        for (const float amplitude : harmonics) {
            cycle[i] += amplitude * static_cast<float>(std::sin(kTwoPi * partial * i / detail::kTableSize));
            ++partial;
        }
    }
    return cycle;
}

} // namespace

// Filled during static initialisation, so another source file's static initialisers can't count on
// Sine() working yet.
const std::vector<float> detail::kSineCycle = Cycle({1.0f});

float Noise::Next() {
    // splitmix64: small, fast and fully defined.
    m_state += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly: 0 to 2^24 - 1 divided by 2^23 gives [0, 2), then shifts
    // to [-1, 1).
    return static_cast<float>(z >> 40) / static_cast<float>(1 << 23) - 1.0f;
}

Wavetable::Wavetable(std::initializer_list<float> harmonics) : m_cycle(Cycle(harmonics)) {}

void Filter::Tune(float cutoff, float resonance, int rate) {
    // Keeps the cutoff as asked for, not as capped below, so Step's comparison matches next time
    // and skips the retune.
    m_cutoff = cutoff;
    m_resonance = resonance;
    // The cap holds the angle at 0.45 pi, short of pi / 2 where the tangent runs off to infinity.
    const float g = std::tan(static_cast<float>(kTwoPi / 2) * std::min(cutoff, 0.45f * rate) / rate);
    m_damping = 1.0f / resonance;
    m_a1 = 1.0f / (1.0f + g * (g + m_damping));
    m_a2 = g * m_a1;
    m_a3 = g * m_a2;
}

float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f); }

std::size_t SampleCount(float seconds, int rate) { return static_cast<std::size_t>(std::lround(seconds * rate)); }

Track::Track(float seconds, int rate) : m_rate(rate), m_samples(SampleCount(seconds, rate), 0.0f) {}

std::size_t Track::Index(float seconds) const {
    if (seconds <= 0) {
        return 0;
    }
    return std::min(m_samples.size(), static_cast<std::size_t>(std::lround(seconds * m_rate)));
}

void Track::Mix(float start, const Track& sound, float gain) {
    const std::size_t first = Index(start);
    // Index never exceeds the track's size, so this subtraction can't wrap; a start past the end
    // gives a count of 0.
    const std::size_t count = std::min(sound.m_samples.size(), m_samples.size() - first);
    for (std::size_t i = 0; i < count; ++i) {
        m_samples[first + i] += gain * sound.m_samples[i];
    }
}

void Track::Fade(float in, float out) {
    // At most half the track, so the two ramps never overlap. A ramp of zero samples skips its
    // loop and so never divides by zero.
    const std::size_t rise = std::min(Index(in), m_samples.size() / 2);
    for (std::size_t i = 0; i < rise; ++i) {
        m_samples[i] *= static_cast<float>(i) / rise;
    }
    const std::size_t fall = std::min(Index(out), m_samples.size() / 2);
    for (std::size_t i = 0; i < fall; ++i) {
        m_samples[m_samples.size() - 1 - i] *= static_cast<float>(i) / fall;
    }
}

void Track::Normalise(float peak) {
    float loudest = 0;
    for (const float sample : m_samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // A silent or empty track stays as it is, as there is no peak to divide by.
    if (loudest > 0) {
        const float scale = peak / loudest;
        for (float& sample : m_samples) {
            sample *= scale;
        }
    }
}

engine::AudioSamples Track::ToSamples() const {
    engine::AudioSamples out{m_rate, {}};
    out.samples.reserve(m_samples.size());
    for (const float sample : m_samples) {
        // Scaling by 32767 keeps both ends in range: -1 becomes -32767, and 0.5 gives 16383.5,
        // which rounds to 16384.
        const float scaled = std::clamp(sample, -1.0f, 1.0f) * 32767.0f;
        // Rounded half away from zero without the library call.
        out.samples.push_back(static_cast<std::int16_t>(scaled + (scaled < 0 ? -0.5f : 0.5f)));
    }
    return out;
}

} // namespace assets::synth
