#pragma once
#include "engine/audio/AudioSamples.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

// The small synthesiser the game's sounds are made with: noise, table oscillators, filters and
// envelopes, mixed in floats and finished as 16-bit samples. Everything is computed, nothing
// random is left to the platform, so a sound comes out the same every time it is made.
namespace assets::synth {

inline constexpr double kTwoPi = 6.283185307179586;

// White noise from a fixed seed, the same on every standard library.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : m_state(seed) {}
    // Evenly in [-1, 1).
    float Next();
    float Between(float low, float high) { return low + (high - low) * (Next() * 0.5f + 0.5f); }

private:
    std::uint64_t m_state;
};

// The per-sample pieces are inline: a second of sound calls them tens of thousands of times.
namespace detail {

inline constexpr int kTableSize = 4096;

// Every sound runs a few exponentials per sample; this one costs a fraction of the library's and
// is exact to about 1e-4, far below what anyone hears in an envelope.
inline float FastExp(float x) {
    if (x < -80) {
        return 0;
    }
    const float y = x * 1.442695041f;
    int whole = static_cast<int>(y);
    whole -= y < static_cast<float>(whole) ? 1 : 0;
    const float f = y - static_cast<float>(whole);
    const float fraction =
        1 + f * (0.6931472f + f * (0.2402265f + f * (0.05550411f + f * (0.009618129f + f * 0.001333355f))));
    const std::uint32_t bits = static_cast<std::uint32_t>(whole + 127) << 23;
    float power = 0;
    std::memcpy(&power, &bits, sizeof(power));
    return fraction * power;
}

// A cycle of kTableSize samples and the first one again, read between samples.
inline float ReadCycle(const float* cycle, double phase) {
    double turns = phase - static_cast<double>(static_cast<std::int64_t>(phase));
    turns += turns < 0 ? 1 : 0;
    const double position = turns * kTableSize;
    const int index = static_cast<int>(position);
    const float fraction = static_cast<float>(position - index);
    return cycle[index] + (cycle[index + 1] - cycle[index]) * fraction;
}

extern const std::vector<float> kSineCycle;

} // namespace detail

// One cycle of a sum of harmonics (amplitudes of the 1st, 2nd, ... partial), read by phase in
// turns: a rich tone for the price of one lookup.
class Wavetable {
public:
    explicit Wavetable(std::initializer_list<float> harmonics);
    float At(double phase) const { return detail::ReadCycle(m_cycle.data(), phase); }

private:
    std::vector<float> m_cycle;
};

// A sine, by phase in turns.
inline float Sine(double phase) { return detail::ReadCycle(detail::kSineCycle.data(), phase); }

// An oscillator whose pitch may change from sample to sample.
class Oscillator {
public:
    // Advances by one sample at the given frequency and answers the phase, in turns.
    double Step(float frequency, int rate) {
        m_phase += static_cast<double>(frequency) / rate;
        m_phase -= static_cast<double>(static_cast<std::int64_t>(m_phase));
        return m_phase;
    }

private:
    double m_phase = 0;
};

// A state-variable filter that stays stable while its cutoff sweeps from sample to sample.
class Filter {
public:
    struct Outputs {
        float low;
        float band;
        float high;
    };
    Outputs Step(float input, float cutoff, float resonance, int rate) {
        // Most filters hold still; only a sweep pays for the tangent every sample.
        if (cutoff != m_cutoff || resonance != m_resonance) {
            Tune(cutoff, resonance, rate);
        }
        const float v3 = input - m_second;
        const float v1 = m_a1 * m_first + m_a2 * v3;
        const float v2 = m_second + m_a2 * m_first + m_a3 * v3;
        m_first = 2 * v1 - m_first;
        m_second = 2 * v2 - m_second;
        return {v2, v1, input - m_damping * v1 - v2};
    }
    float Low(float input, float cutoff, int rate, float resonance = 0.707f) {
        return Step(input, cutoff, resonance, rate).low;
    }
    float Band(float input, float cutoff, int rate, float resonance = 0.707f) {
        return Step(input, cutoff, resonance, rate).band;
    }
    float High(float input, float cutoff, int rate, float resonance = 0.707f) {
        return Step(input, cutoff, resonance, rate).high;
    }

private:
    void Tune(float cutoff, float resonance, int rate);

    float m_first = 0;
    float m_second = 0;
    float m_cutoff = -1;
    float m_resonance = -1;
    float m_damping = 0;
    float m_a1 = 0;
    float m_a2 = 0;
    float m_a3 = 0;
};

// exp(-t / tau): the fall of every struck or plucked sound.
inline float Decay(float t, float tau) { return detail::FastExp(-t / tau); }
// A rise over `attack` seconds, then the fall.
inline float AttackDecay(float t, float attack, float tau) { return t < attack ? t / attack : Decay(t - attack, tau); }
// From one value towards another, closing the gap by e every tau seconds: pitch drops and sweeps.
inline float Glide(float t, float from, float to, float tau) { return to + (from - to) * Decay(t, tau); }
// A frequency-modulated bell or electric-piano tone at time t of its note.
inline float FmTone(float t, float frequency, float ratio, float index, float indexTau) {
    const float modulation = index * Decay(t, indexTau) * Sine(static_cast<double>(frequency) * ratio * t);
    return Sine(static_cast<double>(frequency) * t + modulation / kTwoPi);
}
// Keeps loud peaks round instead of clipping them: a rational curve close to tanh, flat at ±1
// beyond ±3.
inline float Saturate(float x) {
    const float clamped = x < -3 ? -3 : (x > 3 ? 3 : x);
    return clamped * (27 + clamped * clamped) / (27 + 9 * clamped * clamped);
}

// The frequency of a note, counted in semitones from A4 (440 Hz).
float Note(int semitonesFromA4);

// How many samples `seconds` of sound at `rate` take.
std::size_t SampleCount(float seconds, int rate);

// A sound being made: float samples at a rate, voices added at their start time.
class Track {
public:
    Track(float seconds, int rate);

    int Rate() const { return m_rate; }
    std::size_t Size() const { return m_samples.size(); }
    float Seconds() const { return static_cast<float>(m_samples.size()) / m_rate; }
    std::vector<float>& Samples() { return m_samples; }

    // Mixes in voice(t) from `start` for `seconds` (clipped to the track), t counted from the
    // voice's own start.
    template <class Voice>
    void Add(float start, float seconds, Voice&& voice) {
        const std::size_t first = Index(start);
        const std::size_t end = Index(start + seconds);
        for (std::size_t i = first; i < end; ++i) {
            m_samples[i] += voice(static_cast<float>(i - first) / m_rate);
        }
    }
    // Mixes in a sound made before, at `gain`, from `start` on (clipped to the track).
    void Mix(float start, const Track& sound, float gain);
    // Starts at silence and ends in it, however the voices begin and end: a ramp up over the
    // first `in` seconds and down over the last `out`.
    void Fade(float in, float out);
    // Scales the sound so its loudest sample is at `peak` of full scale.
    void Normalise(float peak);
    // The finished sound, in the device's 16 bits; full scale is 1.
    engine::AudioSamples ToSamples() const;

private:
    std::size_t Index(float seconds) const;

    int m_rate;
    std::vector<float> m_samples;
};

} // namespace assets::synth
