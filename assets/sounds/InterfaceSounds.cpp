/*
 * Synthesises the sounds of the interface and of a few game events from short tuned notes, with
 * filtered noise for air and clicks. Notes are whole numbers of semitones that Note turns into
 * frequencies. Each recipe adds its layers to the track, then fades and normalises it; opening and
 * closing a window share WindowSlide with their values mirrored. Several layers are given more
 * time than the track has left and rely on Add to stop at its end.
 */
#include "assets/sounds/SoundRecipes.h"
#include "assets/sounds/Synth.h"

#include <array>
#include <cmath>

namespace assets::recipes {

using namespace synth;

namespace {

// The interface's round square: odd harmonics, softened.
const Wavetable& SoftSquare() {
    // Entry n is the level of harmonic n + 1, so the zeros remove the even ones and the odd ones
    // fall roughly as 1/n. Being static, the table is built once, and the language makes that safe
    // when recipes on several threads ask for it first.
    static const Wavetable table({1, 0, 0.33f, 0, 0.2f, 0, 0.14f});
    return table;
}

// A short electric-piano pluck.
float Pluck(float t, float frequency, float tau) { return FmTone(t, frequency, 1, 1.5f, 0.05f) * AttackDecay(t, 0.002f, tau); }

// A window sliding: air rushing past from one pitch to another, and two plucks on the way.
void WindowSlide(Track& track, std::uint64_t seed, float from, float to, const std::array<std::pair<float, int>, 2>& plucks) {
    const int rate = track.Rate();
    Noise noise(seed);
    Filter band;
    track.Add(0, track.Seconds(), [&](float t) {
        return 0.8f * band.Band(noise.Next(), Glide(t, from, to, 0.09f), rate, 1.2f) * AttackDecay(t, 0.07f, 0.06f);
    });
    for (const auto& [start, note] : plucks) {
        // Worked out once per note, outside the callback that runs for each sample.
        const float frequency = Note(note);
        track.Add(start, track.Seconds(), [&](float t) { return Pluck(t, frequency, 0.07f); });
    }
    track.Fade(0.001f, 0.03f);
    track.Normalise(0.5f);
}

} // namespace

void Error(Track& track) {
    const int rate = track.Rate();
    // Two low notes going down: no.
    for (const auto& [start, note] : std::array<std::pair<float, int>, 2>{{{0, -6}, {0.15f, -11}}}) {
        const float frequency = Note(note);
        Filter soften;
        // The first note lasts until 0.19 s and overlaps the second, which starts at 0.15 and ends
        // at 0.34, exactly the track's length.
        track.Add(start, 0.19f, [&](float t) {
            return soften.Low(SoftSquare().At(static_cast<double>(frequency) * t), 1800, rate) * AttackDecay(t, 0.006f, 0.05f);
        });
    }
    track.Fade(0.001f, 0.02f);
    track.Normalise(0.6f);
}

void GameOver(Track& track) {
    // A falling line into a low minor chord that swells and fades.
    for (const auto& [start, note] : std::array<std::pair<float, int>, 3>{{{0, -2}, {0.32f, -6}, {0.64f, -9}}}) {
        const float frequency = Note(note);
        track.Add(start, 1.0f, [&](float t) { return FmTone(t, frequency, 1, 1.8f, 0.25f) * AttackDecay(t, 0.005f, 0.5f); });
    }
    // The steps above the lowest note are 3, 7 and 12 semitones: minor third, fifth and octave.
    // The top note, -9, is the one the falling line ended on.
    for (const int note : {-21, -18, -14, -9}) {
        const float frequency = Note(note);
        track.Add(1.0f, 1.3f, [&](float t) {
            // The second voice is 0.4 percent sharp, so the two drift in and out of step: at 200
            // Hz, 0.8 times a second.
            const float voice = FmTone(t, frequency, 1, 1.2f, 0.6f) + 0.5f * FmTone(t, frequency * 1.004f, 1, 0.8f, 0.6f);
            return 0.6f * voice * AttackDecay(t, 0.08f, 0.45f);
        });
    }
    track.Fade(0.002f, 0.4f);
    track.Normalise(0.7f);
}

void QTEWindow(Track& track) {
    // Bright bells running up: look!
    constexpr std::array<int, 4> kNotes{3, 7, 10, 15};
    constexpr std::array<float, 4> kLevels{1, 0.9f, 0.8f, 0.9f};
    // The bells start 0.07 s apart, the last at 0.21, and each still rings when the next comes in.
    for (std::size_t bell = 0; bell < kNotes.size(); ++bell) {
        const float frequency = Note(kNotes[bell]);
        track.Add(0.07f * bell, 0.75f, [&](float t) {
            return kLevels[bell] * FmTone(t, frequency, 3.5f, 2.5f, 0.08f) * AttackDecay(t, 0.002f, 0.22f);
        });
    }
    track.Fade(0.001f, 0.1f);
    track.Normalise(0.6f);
}

void TowerMerge(Track& track) {
    const int rate = track.Rate();
    Noise noise(101);
    // Power rising, then two bells a fifth apart with a shimmer.
    Oscillator rise;
    const Wavetable tone({1, 0.4f, 0.2f});
    track.Add(0, 0.3f, [&](float t) {
        // Climbs from 300 to 900 Hz in 0.18 s, evenly to the ear: halfway, at 0.09 s, it is about
        // 520. The minimum holds it there afterwards, and the last factor sways it by 1 percent
        // six times a second.
        const float frequency = 300 * std::pow(3.0f, std::min(t / 0.18f, 1.0f)) * (1 + 0.01f * Sine(6.0 * t));
        return 0.6f * tone.At(rise.Step(frequency, rate)) * AttackDecay(t, 0.02f, 0.1f);
    });
    for (const int note : {12, 19}) {
        const float frequency = Note(note);
        // Starts at 0.14 s, before the rise has reached its top, and fills the track up to 0.65.
        track.Add(0.14f, 0.51f, [&](float t) { return FmTone(t, frequency, 2, 2, 0.1f) * AttackDecay(t, 0.002f, 0.25f); });
    }
    Filter shimmer;
    track.Add(0.1f, 0.55f, [&](float t) { return 0.08f * shimmer.High(noise.Next(), 6000, rate) * AttackDecay(t, 0.05f, 0.15f); });
    track.Fade(0.001f, 0.1f);
    track.Normalise(0.7f);
}

void UIBuyUpgrade(Track& track) {
    const int rate = track.Rate();
    // A coin: a quick note and a higher one that rings.
    struct Ping {
        float start;
        int note;
        float tau;
    };
    // The second ping is five semitones higher and decays four times more slowly, so it is the one
    // that rings on.
    for (const Ping ping : {Ping{0, 14, 0.03f}, Ping{0.075f, 19, 0.12f}}) {
        const float frequency = Note(ping.note);
        Filter soften;
        track.Add(ping.start, 0.45f, [&](float t) {
            const float square = soften.Low(SoftSquare().At(static_cast<double>(frequency) * t), 5000, rate);
            const float sparkle = 0.25f * FmTone(t, 2 * frequency, 1, 1, 0.05f);
            return (square + sparkle) * AttackDecay(t, 0.002f, ping.tau);
        });
    }
    track.Fade(0.001f, 0.05f);
    track.Normalise(0.55f);
}

void UITap(Track& track) {
    const int rate = track.Rate();
    Noise noise(103);
    Oscillator tone;
    Filter click;
    track.Add(0, 0.09f, [&](float t) {
        // The pitch falls within about the time the tone itself fades, so the ear hears a tap and
        // not a note.
        const float drop = Sine(tone.Step(Glide(t, 1500, 900, 0.01f), rate)) * AttackDecay(t, 0.0008f, 0.014f);
        return drop + 0.3f * click.High(noise.Next(), 4000, rate) * Decay(t, 0.0015f);
    });
    track.Fade(0.0005f, 0.02f);
    track.Normalise(0.45f);
}

// Air and notes both rise here; closing swaps the two frequencies and the two notes, so both fall.
void UIWindowOpen(Track& track) { WindowSlide(track, 107, 500, 2600, {{{0.08f, 10}, {0.13f, 15}}}); }

void UIWindowClose(Track& track) { WindowSlide(track, 109, 2600, 500, {{{0.03f, 15}, {0.08f, 10}}}); }

} // namespace assets::recipes
