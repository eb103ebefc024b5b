/*
 * Plays haptics for buttons, shots and crates, with m_running telling what holds the phone at the
 * moment. Vibrate plays a preset at once or drops it, while ShotVibration only sets a flag, which
 * FixedUpdate later hands to PlayShot if the shot is strong enough. CrateVibration takes over from
 * whatever runs. Each start raises m_countdown and launches a waiting task with that number, and
 * the task frees m_running only if its number is still the latest.
 */
#include "src/vibration/VibrationManager.h"

#include "engine/core/Engine.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "src/foundation/services/GameServices.h"
#include "src/settings/GameplaySettings.h"

namespace bridgehold {
namespace {

engine::IHapticsService* Haptics() {
    engine::Services* services = GameServices();
    return services != nullptr ? services->haptics.get() : nullptr;
}

// How strongly a running vibration holds off a shot: a shot cuts in only over a weaker one, and
// nothing cuts into a tesla's, a preset or the crate's buzz.
int Strength(VibrationManager::Running running) {
    switch (running) {
    case VibrationManager::Running::Nothing: return 0;
    case VibrationManager::Running::Turret: return 1;
    case VibrationManager::Running::Mortar: return 2;
    default: return 3;
    }
}

VibrationManager::Running Shot(TowerType type) {
    switch (type) {
    case TowerType::Tesla: return VibrationManager::Running::Tesla;
    case TowerType::Mortar: return VibrationManager::Running::Mortar;
    default: return VibrationManager::Running::Turret;
    }
}

} // namespace

// Subscribes once to the buttons listed at this moment, so AddAllButtons must have filled the list
// before for its buttons to be felt.
engine::Task VibrationManager::OnStart() {
    for (const engine::Ref<engine::Button>& listed : m_buttons) {
        if (engine::Button* button = listed.Get()) {
            Keep(button->OnClick().Subscribe([this] { Vibrate(engine::HapticPreset::Selection); }));
        }
    }
    co_return;
}

void VibrationManager::AddAllButtons() {
    // Emptied first so that a repeated call lists no button twice.
    m_buttons.clear();
    for (engine::SceneObject* object : engine::Engine::Current().Objects()) {
        if (engine::Button* button = object->GetComponent<engine::Button>()) {
            m_buttons.push_back(engine::RefTo(*button));
        }
    }
}

bool VibrationManager::VibrationsOn() const {
    const GameplaySettings* settings = GameplaySettings::Instance();
    // Without settings, vibrations count as switched off.
    return settings != nullptr && settings->Vibrations();
}

void VibrationManager::Vibrate(engine::HapticPreset preset) {
    // A preset that comes while something runs is dropped, not queued.
    if (!VibrationsOn() || m_running != Running::Nothing) {
        return;
    }
    if (engine::IHapticsService* haptics = Haptics()) {
        haptics->Play(preset);
    }
    StartCountdown(Running::Preset, m_vibrationMinimumTime);
}

void VibrationManager::ShotVibration(TowerType type) {
    // Shots during the crate's buzz are dropped; as CrateVibration also empties the queue, none is
    // left over to play after it.
    if (!VibrationsOn() || m_running == Running::Crate) {
        return;
    }
    m_vibrationTypes.SetVibration(type, true);
}

void VibrationManager::FixedUpdate() {
    for (const TowerType type : {TowerType::Tesla, TowerType::Mortar, TowerType::Turret}) {
        // The comparison is strict: a mortar (2) cuts into a turret (1) but not into another
        // mortar. A shot held off keeps its flag and is tried again in later steps.
        if (m_vibrationTypes.IsVibrationQueued(type) && Strength(Shot(type)) > Strength(m_running)) {
            PlayShot(type);
            return;
        }
    }
}

void VibrationManager::PlayShot(TowerType type) {
    // Cleared before playing, so a shot of this type that comes meanwhile queues one more
    // vibration.
    m_vibrationTypes.SetVibration(type, false);
    engine::IHapticsService* haptics = Haptics();
    if (haptics != nullptr) {
        haptics->Stop();
    }
    switch (type) {
    case TowerType::Tesla:
        if (haptics != nullptr) {
            haptics->Vibrate(500);
        }
        StartCountdown(Running::Tesla, TeslaSeconds);
        break;
    case TowerType::Mortar:
        if (haptics != nullptr) {
            haptics->Vibrate(100, engine::IHapticsService::kMaximumAmplitude);
        }
        StartCountdown(Running::Mortar, m_vibrationMinimumTime);
        break;
    default:
        // Three short pulses.
        if (haptics != nullptr) {
            // Each duration goes with the amplitude at the same index: the entries with 0 are the
            // gaps, those with 255 the pulses.
            haptics->VibrateWaveform({0, 20, 10, 20, 10, 20}, {0, 255, 0, 255, 0, 255});
        }
        StartCountdown(Running::Turret, m_vibrationMinimumTime);
        break;
    }
}

void VibrationManager::StartCountdown(Running kind, float seconds) {
    m_running = kind;
    // The new number retires tasks still waiting. If a turret's countdown is 4 and a mortar cuts
    // in with 5, task 4 wakes, finds 5 and leaves the mortar running.
    StartTask(Countdown(++m_countdown, seconds));
}

engine::Task VibrationManager::Countdown(std::uint64_t countdown, float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    if (countdown == m_countdown) {
        m_running = Running::Nothing;
    }
}

void VibrationManager::CrateVibration() {
    if (!VibrationsOn()) {
        return;
    }
    m_vibrationTypes.Clear();
    // Set without looking at what runs, so the crate cuts into presets, teslas and an earlier
    // crate's buzz alike.
    m_running = Running::Crate;
    StartTask(CrateBuzz(++m_countdown));
}

engine::Task VibrationManager::CrateBuzz(std::uint64_t countdown) {
    if (engine::IHapticsService* haptics = Haptics()) {
        haptics->Stop();
    }
    co_await engine::WaitForSecondsRealtime(CrateLeadSeconds);
    // The service is fetched anew after the wait. Only another CrateVibration can have raised the
    // number by now, and then its own task plays the buzz.
    if (engine::IHapticsService* haptics = Haptics(); haptics != nullptr && countdown == m_countdown) {
        // A rising buzz.
        haptics->VibrateWaveform({0, 50, 50, 50, 50, 50, 50, 50, 50}, {0, 31, 63, 95, 127, 159, 191, 223, 255});
    }
    co_await engine::WaitForSecondsRealtime(CrateSeconds);
    if (countdown == m_countdown) {
        m_running = Running::Nothing;
    }
}

void Vibrate(engine::HapticPreset preset) {
    if (VibrationManager* vibrations = VibrationManager::Instance()) {
        vibrations->Vibrate(preset);
    }
}

void AimedShotVibration(TowerType type) {
    VibrationManager* vibrations = VibrationManager::Instance();
    // Aiming is checked when the shot is reported; one already queued still plays if aiming ends
    // before its step.
    if (vibrations != nullptr && vibrations->ManualAiming()) {
        vibrations->ShotVibration(type);
    }
}

} // namespace bridgehold
