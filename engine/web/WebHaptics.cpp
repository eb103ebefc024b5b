#include "engine/web/WebHaptics.h"

#include <emscripten/emscripten.h>

namespace engine::web {
namespace {

// A pattern alternates vibration and pause, in milliseconds, starting with a vibration.
EM_JS(void, bh_vibrate, (const int* pattern, int count), {
    if (typeof navigator === 'undefined' || typeof navigator.vibrate !== 'function') {
        return;
    }
    const steps = [];
    for (let i = 0; i < count; ++i) {
        steps.push(HEAP32[(pattern >> 2) + i]);
    }
    try {
        navigator.vibrate(steps);
    } catch (error) {
        // A browser may refuse before the first touch; the game goes on unfelt.
    }
});

void VibratePattern(const std::vector<int>& pattern) { bh_vibrate(pattern.data(), static_cast<int>(pattern.size())); }

} // namespace

void WebHaptics::Play(HapticPreset preset) {
    switch (preset) {
    case HapticPreset::Selection: VibratePattern({10}); break;
    case HapticPreset::LightImpact: VibratePattern({20}); break;
    case HapticPreset::Success: VibratePattern({30, 60, 30}); break;
    case HapticPreset::Failure: VibratePattern({50, 50, 50, 50, 50}); break;
    }
}

void WebHaptics::Stop() { VibratePattern({0}); }

void WebHaptics::PlayVibration(int milliseconds, std::optional<int>) { VibratePattern({milliseconds}); }

// Steps at amplitude 0 are the waveform's pauses.
void WebHaptics::PlayWaveform(const std::vector<int>& durations, const std::vector<int>& amplitudes) {
    std::vector<int> pattern;
    bool vibrating = true;
    for (std::size_t i = 0; i < durations.size(); ++i) {
        const bool on = amplitudes[i] > 0;
        if (on == vibrating) {
            pattern.push_back(durations[i]);
            vibrating = !vibrating;
        } else if (pattern.empty()) {
            pattern.push_back(0);
            pattern.push_back(durations[i]);
        } else {
            pattern.back() += durations[i];
        }
    }
    VibratePattern(pattern);
}

} // namespace engine::web
