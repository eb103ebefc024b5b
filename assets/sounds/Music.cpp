#include "assets/sounds/SoundRecipes.h"
#include "assets/sounds/Synth.h"

#include <array>
#include <cmath>
#include <map>

namespace assets::recipes {

using namespace synth;

namespace {

constexpr int kBars = 4;
constexpr float kBar = kMusicSeconds / kBars;
// Long enough for the last chord's release and echoes to ring past the end, where they are
// folded back onto the beginning.
constexpr float kTail = 2;

struct Chord {
    int bass;
    std::array<int, 3> tones;
};

// A minor, F, C, G, in semitones from A4.
constexpr std::array<Chord, kBars> kChords{{
    {-24, {-12, -9, -5}},
    {-28, {-16, -12, -9}},
    {-21, {-14, -9, -5}},
    {-26, {-14, -10, -7}},
}};

// Which chord tone (3 = the root an octave up) each eighth note of a bar picks.
constexpr std::array<int, 8> kArpeggio{0, 1, 2, 1, 3, 2, 1, 2};

// Rises smoothly, holds through the bar, then lets go.
float PadEnvelope(float t) {
    constexpr float kRise = 1.2f;
    constexpr float kRelease = 1.5f;
    if (t < kRise) {
        const float x = t / kRise;
        return x * x * (3 - 2 * x);
    }
    if (t < kBar) {
        return 1;
    }
    const float x = std::min((t - kBar) / kRelease, 1.0f);
    return 1 - x * x * (3 - 2 * x);
}

// One instrument of the band. The same notes come back bar after bar, so each is played once and
// mixed in wherever it sounds.
template <class Voice>
class Instrument {
public:
    Instrument(float seconds, Voice voice) : m_seconds(seconds), m_voice(voice) {}

    void Play(Track& song, float start, int note, float gain) { song.Mix(start, NoteOf(note, song.Rate()), gain); }

private:
    const Track& NoteOf(int note, int rate) {
        auto found = m_notes.find(note);
        if (found == m_notes.end()) {
            Track sound(m_seconds, rate);
            const double frequency = Note(note);
            sound.Add(0, m_seconds, [&](float t) { return m_voice(t, frequency); });
            found = m_notes.emplace(note, std::move(sound)).first;
        }
        return found->second;
    }

    float m_seconds;
    Voice m_voice;
    std::map<int, Track> m_notes;
};

float Pad(float t, double frequency) {
    static const Wavetable warm({1, 0.35f, 0.15f, 0.08f});
    // Two voices a hair apart in pitch, so the chord breathes.
    return PadEnvelope(t) * (warm.At(0.997 * frequency * t) + warm.At(1.003 * frequency * t));
}

float Bass(float t, double frequency) {
    return (Sine(frequency * t) + 0.2f * Sine(2 * frequency * t)) * AttackDecay(t, 0.02f, 0.8f);
}

float Keys(float t, double frequency) {
    return FmTone(t, static_cast<float>(frequency), 1, 1.2f, 0.15f) * AttackDecay(t, 0.003f, 0.35f);
}

} // namespace

void Music(Track& track) {
    Track song(kMusicSeconds + kTail, track.Rate());
    // Lambdas, not function pointers, so each voice is compiled into its instrument's loop.
    Instrument pad(kBar + 1.5f, [](float t, double frequency) { return Pad(t, frequency); });
    Instrument bass(2.2f, [](float t, double frequency) { return Bass(t, frequency); });
    Instrument keys(1.2f, [](float t, double frequency) { return Keys(t, frequency); });
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kChords[bar];
        const float start = bar * kBar;
        for (const int tone : chord.tones) {
            pad.Play(song, start, tone, 0.16f);
        }
        bass.Play(song, start, chord.bass, 0.35f);
        bass.Play(song, start + kBar / 2, chord.bass, 0.35f);
        for (std::size_t step = 0; step < kArpeggio.size(); ++step) {
            const int pick = kArpeggio[step];
            const int tone = pick < 3 ? chord.tones[pick] : chord.tones[0] + 12;
            keys.Play(song, start + step * kBar / kArpeggio.size(), tone + 12, 0.12f);
        }
    }
    // What rings past the end belongs to the beginning of the next time round.
    const std::vector<float>& played = song.Samples();
    std::vector<float>& loop = track.Samples();
    const std::size_t length = loop.size();
    for (std::size_t i = 0; i < played.size(); ++i) {
        loop[i < length ? i : i - length] += played[i];
    }
    // Two soft echoes, taken round the loop as well.
    const std::vector<float> dry = loop;
    const std::size_t delay = SampleCount(0.75f, track.Rate());
    const auto before = [&](std::size_t i, std::size_t by) { return dry[i >= by ? i - by : i + length - by]; };
    for (std::size_t i = 0; i < length; ++i) {
        loop[i] += 0.3f * before(i, delay) + 0.1f * before(i, 2 * delay);
    }
    track.Normalise(0.6f);
}

} // namespace assets::recipes
