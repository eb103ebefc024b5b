/*
 * Checks vibration requests before they reach a device implementation. The public calls validate
 * their arguments, throw HapticsError on a bad one, and only then forward to the protected Play
 * functions that implementations override.
 */
#include "engine/services/IHapticsService.h"

#include <string>

namespace engine {
namespace {

// Zero is accepted; only negative durations are refused.
void CheckDuration(int milliseconds) {
    if (milliseconds < 0) {
        throw HapticsError("A vibration cannot last " + std::to_string(milliseconds) + " ms");
    }
}

void CheckAmplitude(int amplitude) {
    if (amplitude < 0 || amplitude > IHapticsService::kMaximumAmplitude) {
        throw HapticsError("Vibration amplitude " + std::to_string(amplitude) + " is outside 0..255");
    }
}

} // namespace

const char* ToString(HapticPreset preset) {
    switch (preset) {
    case HapticPreset::Selection: return "Selection";
    case HapticPreset::Success: return "Success";
    case HapticPreset::Failure: return "Failure";
    case HapticPreset::LightImpact: return "LightImpact";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "?";
}

void IHapticsService::Vibrate(int milliseconds) {
    CheckDuration(milliseconds);
    // No amplitude stands for the device's default, which is different from an amplitude of 0.
    PlayVibration(milliseconds, std::nullopt);
}

void IHapticsService::Vibrate(int milliseconds, int amplitude) {
    CheckDuration(milliseconds);
    CheckAmplitude(amplitude);
    PlayVibration(milliseconds, amplitude);
}

void IHapticsService::VibrateWaveform(const std::vector<int>& durations, const std::vector<int>& amplitudes) {
    // The sizes must match before the loop, which uses one index for both lists.
    if (durations.size() != amplitudes.size()) {
        throw HapticsError("A waveform needs one amplitude per duration, not " + std::to_string(amplitudes.size()) +
                           " for " + std::to_string(durations.size()));
    }
    if (durations.empty()) {
        throw HapticsError("A waveform needs at least one step");
    }
    // Every step is checked before playback, so a bad last step means nothing plays.
    for (std::size_t i = 0; i < durations.size(); ++i) {
        CheckDuration(durations[i]);
        CheckAmplitude(amplitudes[i]);
    }
    PlayWaveform(durations, amplitudes);
}

} // namespace engine
