#pragma once
#include "engine/core/Ref.h"
#include "engine/services/IHapticsService.h"
#include "src/foundation/lifecycle/SceneSingleton.h"
#include "src/foundation/content/TowerType.h"
#include "src/vibration/VibrationTypes.h"

#include <cstdint>
#include <vector>

namespace engine {
class Button;
}

namespace bridgehold {

// Vibrates the phone, never while another vibration is within its minimum time unless a shot
// of higher priority cuts in: a tesla's over a mortar's over a turret's. Shots are queued by type
// and at most one plays per fixed step. All waits are in real time, so a frozen game still ends
// its vibrations.
class VibrationManager : public SceneSingleton<VibrationManager> {
public:
    static constexpr float TeslaSeconds = 0.5f;
    static constexpr float CrateLeadSeconds = 0.1f;
    static constexpr float CrateSeconds = 0.3f;

    // What is within its minimum time now. A shot vibration cuts in only over a weaker shot's, so
    // the kind running is kept for itself: the last shot type says nothing once a preset or the
    // crate's buzz has played since.
    enum class Running { Nothing, Preset, Turret, Mortar, Tesla, Crate };

    // Buttons that vibrate when pressed; set up with the scene.
    std::vector<engine::Ref<engine::Button>> m_buttons;
    float m_vibrationMinimumTime = 0.3f;

    void Vibrate(engine::HapticPreset preset);
    // Called for every shot while the player aims by hand.
    void ShotVibration(TowerType type);
    // The player's aim by hand, as the targeting tells it: only then are shots felt.
    void SetManualAiming(bool aiming) { m_manualAiming = aiming; }
    bool ManualAiming() const { return m_manualAiming; }
    void CrateVibration();
    // Gathers every button of the scene, active or not.
    void AddAllButtons();

    Running RunningVibration() const { return m_running; }
    bool IsVibrationQueued(TowerType type) const { return m_vibrationTypes.IsVibrationQueued(type); }

protected:
    void FixedUpdate() override;
    engine::Task OnStart() override;

private:
    bool VibrationsOn() const;
    void PlayShot(TowerType type);
    // Marks `kind` as running for `seconds`; a later vibration's countdown replaces this one.
    void StartCountdown(Running kind, float seconds);
    engine::Task Countdown(std::uint64_t countdown, float seconds);
    engine::Task CrateBuzz(std::uint64_t countdown);

    VibrationTypes m_vibrationTypes;
    Running m_running = Running::Nothing;
    bool m_manualAiming = false;
    std::uint64_t m_countdown = 0;
};

// Through the scene's vibration manager; without one nothing vibrates.
void Vibrate(engine::HapticPreset preset);
// A tower's shot: felt only while the player aims by hand.
void AimedShotVibration(TowerType type);

} // namespace bridgehold
