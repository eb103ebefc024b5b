#pragma once
#include "engine/services/IHapticsService.h"

namespace engine::web {

// The phone's motor through the browser's vibrate call; where the browser has none (a desktop,
// some phones' browsers) nothing is felt. The browser has no amplitude, only durations.
class WebHaptics final : public IHapticsService {
public:
    void Play(HapticPreset preset) override;
    void Stop() override;

protected:
    void PlayVibration(int milliseconds, std::optional<int> amplitude) override;
    void PlayWaveform(const std::vector<int>& durations, const std::vector<int>& amplitudes) override;
};

} // namespace engine::web
