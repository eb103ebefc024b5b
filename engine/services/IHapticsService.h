#pragma once
#include <optional>
#include <stdexcept>
#include <vector>

namespace engine {

class HapticsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The preset patterns the game plays.
enum class HapticPreset { Selection, Success, Failure, LightImpact };

const char* ToString(HapticPreset preset);

// The phone's vibration motor. Durations are in milliseconds, amplitudes 0..255. Bad values
// are refused here, before any implementation sees them, with a HapticsError.
class IHapticsService {
public:
    static constexpr int kMaximumAmplitude = 255;

    virtual ~IHapticsService() = default;

    virtual void Play(HapticPreset preset) = 0;
    // Stops every running haptic and vibration.
    virtual void Stop() = 0;

    // At the device's default amplitude.
    void Vibrate(int milliseconds);
    void Vibrate(int milliseconds, int amplitude);
    // Step i runs durations[i] milliseconds at amplitudes[i], once, without repeating.
    void VibrateWaveform(const std::vector<int>& durations, const std::vector<int>& amplitudes);

protected:
    virtual void PlayVibration(int milliseconds, std::optional<int> amplitude) = 0;
    virtual void PlayWaveform(const std::vector<int>& durations, const std::vector<int>& amplitudes) = 0;
};

} // namespace engine
