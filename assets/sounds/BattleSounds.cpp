/*
 * Synthesises the battle's sound effects, each function filling the track it is handed. A recipe
 * adds one or more layers as functions of the time t since the layer's start, then fades the ends
 * and finally normalises, so that the level is set on the finished sound. Filters, oscillators and
 * noise carry state from sample to sample, so samples must be computed in order. The callbacks
 * capture these locals by reference and rely on Add being done with them when it returns. Fixed
 * noise seeds make the result repeatable.
 */
#include "assets/sounds/SoundRecipes.h"
#include "assets/sounds/Synth.h"

#include <algorithm>
#include <array>

namespace assets::recipes {

using namespace synth;

namespace {

// A sharp click of sparks: rare random impulses, rarer as `density` falls.
float Spark(Noise& noise, float density) {
    // Maps noise from -1 to 1 onto 0 to 1; a density of 0.02 then lets about one sample in fifty
    // through. The impulse draws a fresh value, because the roll that passed is always close to
    // the top and would make all sparks alike.
    const float roll = noise.Next() * 0.5f + 0.5f;
    return roll > 1.0f - density ? noise.Next() : 0.0f;
}

} // namespace

void TurretShoot(Track& track) {
    const float seconds = track.Seconds();
    const int rate = track.Rate();
    Noise noise(11);
    Filter crack;
    Oscillator body;
    track.Add(0, seconds, [&](float t) {
        // A bright crack closing fast over a punch that drops in pitch.
        const float burst = crack.Low(noise.Next(), Glide(t, 9000, 700, 0.035f), rate) * AttackDecay(t, 0.0005f, 0.03f);
        // The pitch glides, so the oscillator adds up its phase step by step; multiplying the
        // changing frequency by t would give the wrong pitch.
        const float thump = Sine(body.Step(Glide(t, 240, 65, 0.025f), rate)) * AttackDecay(t, 0.001f, 0.05f);
        return Saturate(1.6f * burst + 1.1f * thump);
    });
    track.Fade(0.0005f, 0.02f);
    track.Normalise(0.85f);
}

void MortarShoot(Track& track) {
    const float seconds = track.Seconds();
    const int rate = track.Rate();
    Noise noise(23);
    Filter air;
    Filter tube;
    Oscillator boom;
    Oscillator overtone;
    track.Add(0, seconds, [&](float t) {
        // The hollow pop of the barrel, the deep boom of the charge and the air it pushes.
        const float pitch = Glide(t, 130, 42, 0.06f);
        const float low = Sine(boom.Step(pitch, rate)) * AttackDecay(t, 0.002f, 0.16f);
        // At 2.01 times the pitch the overtone sits just off the octave, so it drifts against the
        // boom. It needs an oscillator of its own for its separate phase.
        const float high = 0.3f * Sine(overtone.Step(2.01f * pitch, rate)) * AttackDecay(t, 0.002f, 0.07f);
        // One draw per sample feeds both filters, so rumble and pop are cut from the same noise.
        const float n = noise.Next();
        const float rumble = air.Low(n, Glide(t, 2600, 200, 0.08f), rate) * AttackDecay(t, 0.001f, 0.1f);
        const float pop = tube.Band(n, 420, rate, 4) * Decay(t, 0.03f);
        return Saturate(1.3f * low + high + 1.2f * rumble + 1.5f * pop);
    });
    track.Fade(0.001f, 0.05f);
    track.Normalise(0.9f);
}

void TeslaShoot(Track& track) {
    const float seconds = track.Seconds();
    const int rate = track.Rate();
    Noise noise(37);
    Noise wander(41);
    Filter tone;
    Filter sparks;
    Oscillator buzz;
    Oscillator ring;
    // Harmonic n at level 1/n is a sawtooth; ending at the tenth keeps the partials at or below
    // 1400 Hz for the highest pitch of 140.
    const Wavetable saw({1, 1 / 2.0f, 1 / 3.0f, 1 / 4.0f, 1 / 5.0f, 1 / 6.0f, 1 / 7.0f, 1 / 8.0f, 1 / 9.0f, 1 / 10.0f});
    // Lives outside the callback because each sample moves it by a random step from where the last
    // one left it.
    float pitch = 95;
    track.Add(0, seconds, [&](float t) {
        // A buzzing arc that wanders in pitch, rung against a metallic tone, with sparks on top.
        pitch = std::clamp(pitch + 3 * wander.Next(), 70.0f, 140.0f);
        const float raw = saw.At(buzz.Step(pitch, rate));
        // Multiplying by a 1730 Hz sine replaces each harmonic by a sum and a difference: 95 Hz
        // becomes 1635 and 1825, which no longer form a harmonic series.
        const float metallic = raw * Sine(ring.Step(1730, rate));
        const float arc = tone.Band(0.6f * raw + metallic, Glide(t, 3200, 1100, 0.12f), rate, 1.5f);
        const float flicker = 0.65f + 0.35f * Sine(37.0 * t);
        // Rises over 4 ms, holds until 0.26 s and then decays; the decay's clock restarts at the
        // hold's end so the level continues from there.
        const float envelope = t < 0.004f ? t / 0.004f : (t < 0.26f ? 1.0f : Decay(t - 0.26f, 0.05f));
        const float crackle = sparks.High(Spark(noise, 0.02f), 2500, rate);
        return Saturate(envelope * (1.4f * arc * flicker + 0.8f * crackle));
    });
    track.Fade(0.001f, 0.03f);
    track.Normalise(0.75f);
}

void Explode(Track& track) {
    const float seconds = track.Seconds();
    const int rate = track.Rate();
    Noise noise(53);
    // Separate from the roar's noise, since Spark draws once or twice per sample and would
    // otherwise disturb that sequence.
    Noise debris(59);
    Filter body;
    Filter sparks;
    Oscillator sub;
    track.Add(0, seconds, [&](float t) {
        // A roar that darkens as it fades, a sub-bass thump and crackling debris.
        const float roar = body.Low(noise.Next(), Glide(t, 5000, 110, 0.14f), rate) * AttackDecay(t, 0.002f, 0.26f);
        const float thump = Sine(sub.Step(Glide(t, 95, 32, 0.09f), rate)) * AttackDecay(t, 0.003f, 0.2f);
        const float crackle = sparks.Band(Spark(debris, 0.004f), 1800, rate, 2) * Decay(t, 0.3f);
        return Saturate(1.8f * roar + 1.4f * thump + 0.9f * crackle);
    });
    track.Fade(0.001f, 0.15f);
    track.Normalise(0.92f);
}

void TowerDestroy(Track& track) {
    const float seconds = track.Seconds();
    const int rate = track.Rate();
    Noise noise(67);
    Filter crunch;
    Filter rumble;
    struct Partial {
        float frequency;
        float level;
        // The decay time: the higher partials have shorter ones, so the clang grows duller as it
        // rings.
        float tau;
    };
    // Bent metal rings out of tune.
    constexpr std::array<Partial, 5> kClang{
        {{183, 1.0f, 0.55f}, {419, 0.7f, 0.35f}, {677, 0.5f, 0.22f}, {1021, 0.35f, 0.13f}, {1390, 0.25f, 0.09f}}};
    track.Add(0, seconds, [&](float t) {
        const float n = noise.Next();
        const float smash = crunch.Band(n, Glide(t, 1400, 500, 0.1f), rate, 1.2f) * AttackDecay(t, 0.002f, 0.12f);
        const float fall = rumble.Low(n, 260, rate) * AttackDecay(t, 0.01f, 0.4f);
        float clang = 0;
        for (const Partial& partial : kClang) {
            // The phase is worked out in double: 1390 Hz over a 1.1 s track is about 1529 cycles,
            // which would leave a float few bits for the fraction that matters.
            clang += partial.level * Sine(static_cast<double>(partial.frequency) * t) * Decay(t, partial.tau);
        }
        return Saturate(1.5f * smash + 1.6f * fall + 0.3f * clang);
    });
    // Pieces landing after the crash, each quieter than the last.
    Noise pieces(71);
    float level = 0.5f;
    for (int piece = 0; piece < 7; ++piece) {
        // The random shift of up to 0.04 s is smaller than the spacing of 0.09, so the pieces keep
        // their order. The last starts between 0.66 and 0.70 s.
        const float start = 0.12f + 0.09f * piece + pieces.Between(0, 0.04f);
        const float pitch = pieces.Between(1200, 3200);
        Filter ring;
        track.Add(start, 0.05f, [&](float t) { return level * ring.Band(pieces.Next(), pitch, rate, 3) * Decay(t, 0.008f); });
        // Takes the level from 0.5 for the first piece to about 0.13 for the seventh.
        level *= 0.8f;
    }
    track.Fade(0.001f, 0.2f);
    track.Normalise(0.88f);
}

void CrateDestroy(Track& track) {
    const int rate = track.Rate();
    Noise noise(83);
    // Planks snapping one after another, each a sharp crack and the knock of the wood.
    constexpr std::array<float, 5> kStarts{0, 0.035f, 0.085f, 0.15f, 0.24f};
    // Pairs with kStarts by index, so both arrays must keep the same length.
    constexpr std::array<float, 5> kLevels{1, 0.8f, 0.65f, 0.45f, 0.3f};
    for (std::size_t crack = 0; crack < kStarts.size(); ++crack) {
        // Each plank sounds a little higher: the fifth has factor 1.24, which moves 330 Hz to
        // about 409.
        const float tune = 1 + 0.06f * crack;
        Filter snap;
        track.Add(kStarts[crack], 0.12f, [&](float t) {
            const float splinter = snap.High(noise.Next(), 2200, rate) * Decay(t, 0.006f);
            const float wood = (0.8f * Sine(330.0 * tune * t) + 0.5f * Sine(745.0 * tune * t) + 0.25f * Sine(1210.0 * tune * t)) *
                               AttackDecay(t, 0.001f, 0.035f);
            return kLevels[crack] * (1.3f * splinter + wood);
        });
    }
    Filter dust;
    track.Add(0.02f, 0.45f, [&](float t) { return 0.25f * dust.Band(noise.Next(), 1300, rate, 0.8f) * AttackDecay(t, 0.03f, 0.12f); });
    track.Fade(0.0005f, 0.1f);
    track.Normalise(0.82f);
}

void CrateDrop(Track& track) {
    const int rate = track.Rate();
    Noise noise(97);
    // A heavy box lands, bounces once, settles.
    constexpr std::array<float, 3> kStarts{0, 0.17f, 0.29f};
    constexpr std::array<float, 3> kLevels{1, 0.35f, 0.14f};
    for (std::size_t hit = 0; hit < kStarts.size(); ++hit) {
        // A fresh oscillator and filter for each landing, so it starts from rest and not from the
        // state the previous one left.
        Oscillator thud;
        Filter puff;
        track.Add(kStarts[hit], 0.4f, [&](float t) {
            const float low = Sine(thud.Step(Glide(t, 160, 52, 0.035f), rate)) * AttackDecay(t, 0.002f, 0.09f);
            const float knock =
                (0.7f * Sine(235.0 * t) + 0.45f * Sine(520.0 * t) + 0.2f * Sine(890.0 * t)) * AttackDecay(t, 0.001f, 0.06f);
            const float dust = puff.Low(noise.Next(), 1600, rate) * Decay(t, 0.03f);
            return kLevels[hit] * (1.4f * low + 0.8f * knock + 0.9f * dust);
        });
    }
    for (const float start : {0.36f, 0.41f, 0.44f}) {
        Filter click;
        track.Add(start, 0.02f, [&](float t) { return 0.08f * click.High(noise.Next(), 3000, rate) * Decay(t, 0.004f); });
    }
    track.Fade(0.0005f, 0.1f);
    track.Normalise(0.88f);
}

} // namespace assets::recipes
