/*
 * Writes each haptic request to the log as one line of text and keeps no state.
 */
#include "engine/services/LocalHaptics.h"

#include "engine/core/Log.h"

#include <string>

namespace engine {

void LocalHaptics::Play(HapticPreset preset) { Log::Info(std::string("Haptic preset ") + ToString(preset)); }

void LocalHaptics::Stop() { Log::Info("Haptics stopped"); }

void LocalHaptics::PlayVibration(int milliseconds, std::optional<int> amplitude) {
    std::string text = "Haptic vibration " + std::to_string(milliseconds) + " ms";
    if (amplitude) {
        text += " at amplitude " + std::to_string(*amplitude);
    }
    Log::Info(text);
}

// Needs at least as many amplitudes as durations, since both are read by the same index. Durations
// 100, 50 with amplitudes 255, 0 give "Haptic waveform 100 ms at 255, 50 ms at 0".
void LocalHaptics::PlayWaveform(const std::vector<int>& durations, const std::vector<int>& amplitudes) {
    std::string text = "Haptic waveform";
    for (std::size_t i = 0; i < durations.size(); ++i) {
        text += (i == 0 ? " " : ", ") + std::to_string(durations[i]) + " ms at " + std::to_string(amplitudes[i]);
    }
    Log::Info(text);
}

} // namespace engine
