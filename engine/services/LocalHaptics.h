#pragma once
#include "engine/services/IHapticsService.h"

namespace engine {

// Haptics with no motor: each one is written to the log, where tests and a developer at the
// desktop can see what the phone would have felt.
class LocalHaptics final : public IHapticsService {
public:
    void Play(HapticPreset preset) override;
    void Stop() override;

protected:
    void PlayVibration(int milliseconds, std::optional<int> amplitude) override;
    void PlayWaveform(const std::vector<int>& durations, const std::vector<int>& amplitudes) override;
};

} // namespace engine
