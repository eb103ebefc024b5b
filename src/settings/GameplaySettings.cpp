/*
 * Loads the player's settings on waking, with defaults in place of missing or unusable entries,
 * and writes a setting back when its setter runs. Reader checks the stored values and collects the
 * refused keys, which Load reports in one warning. The volume setters clamp, store and only then
 * raise their event, so listeners already find the new value. The post-processing setter goes
 * through the camera rig when there is one and straight to the engine otherwise.
 */
#include "src/settings/GameplaySettings.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/render/PostProcessing.h"
#include "src/camera/CameraManager.h"
#include "src/camera/CameraSettings.h"
#include "src/foundation/content/ContentImportManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace bridgehold {
namespace {

// NaN is caught first: ordered comparisons with it are false, so std::clamp cannot be relied on to
// bring it into range.
float Volume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

// A value of the wrong type or out of its range reads as the default; the keys that did so are
// gathered for one report.
class Reader {
public:
    explicit Reader(const engine::Prefs& prefs) : m_prefs(prefs) {}

    float VolumeOr(const char* key, float fallback) {
        if (!m_prefs.HasKey(key)) {
            return fallback;
        }
        // The key exists at this point, so NaN coming back marks an entry that is no usable
        // number; it is refused just as 1.2 would be.
        const float stored = m_prefs.GetFloat(key, NAN);
        if (std::isnan(stored) || stored < 0 || stored > 1) {
            m_refused.push_back(key);
            return fallback;
        }
        return stored;
    }

    bool SwitchOr(const char* key, bool fallback) {
        if (!m_prefs.HasKey(key)) {
            return fallback;
        }
        // INT_MIN is neither 0 nor 1, so an entry of another type is refused by the same test as a
        // stored 2.
        const int stored = m_prefs.GetInt(key, INT_MIN);
        if (stored != 0 && stored != 1) {
            m_refused.push_back(key);
            return fallback;
        }
        return stored == 1;
    }

    void Report() const {
        if (m_refused.empty()) {
            return;
        }
        std::string keys;
        for (const char* key : m_refused) {
            // The separator is skipped while the string is empty, so two refusals read as
            // "SoundVolume, PostFx".
            keys += (keys.empty() ? "" : ", ") + std::string(key);
        }
        engine::Log::Warning("GameplaySettings - preferences out of range or of the wrong type read as the defaults: " +
                             keys);
    }

private:
    const engine::Prefs& m_prefs;
    // Holds the pointers without copying the text; the keys passed in are static constants, which
    // outlive the reader.
    std::vector<const char*> m_refused;
};

int Stored(bool on) { return on ? 1 : 0; }

} // namespace

bool GameplaySettings::PostProcessByDefault(std::uint64_t deviceMemoryMegabytes) {
    const int minimum = ContentImportManager::Instance().GetDataInt("Settings", "PostProcessMinimumRam", "Value");
    // A minimum of zero or less allows the look on every device. Testing that first also keeps a
    // negative number from becoming a huge unsigned one in the cast.
    return minimum <= 0 || deviceMemoryMegabytes >= static_cast<std::uint64_t>(minimum);
}

void GameplaySettings::OnAwake() { Load(); }

void GameplaySettings::Load() {
    Reader reader(engine::Application::Preferences());
    // The members still hold the scene's values here and serve as the fallbacks; they are clamped
    // because the scene may have set them outside 0..1. A fallback is not written to the
    // preferences.
    m_sound = reader.VolumeOr(SoundVolumeKey, Volume(m_sound));
    m_music = reader.VolumeOr(MusicVolumeKey, Volume(m_music));
    m_notifications = reader.SwitchOr(NotificationsKey, m_notifications);
    m_vibrations = reader.SwitchOr(VibrationsKey, m_vibrations);
    m_postFx = reader.SwitchOr(PostFxKey, PostProcessByDefault(engine::Application::DeviceMemoryMegabytes()));
    reader.Report();
    // The camera rig reads the engine's switch when it starts.
    engine::PostProcessing::SetEnabled(m_postFx);
}

void GameplaySettings::SetSoundVolume(float volume) {
    m_sound = Volume(volume);
    engine::Application::Preferences().SetFloat(SoundVolumeKey, m_sound);
    OnSoundChange.Invoke();
}

void GameplaySettings::SetMusicVolume(float volume) {
    m_music = Volume(volume);
    engine::Application::Preferences().SetFloat(MusicVolumeKey, m_music);
    OnMusicChange.Invoke();
}

void GameplaySettings::SetNotifications(bool on) {
    m_notifications = on;
    engine::Application::Preferences().SetInt(NotificationsKey, Stored(on));
}

void GameplaySettings::SetVibrations(bool on) {
    m_vibrations = on;
    engine::Application::Preferences().SetInt(VibrationsKey, Stored(on));
}

void GameplaySettings::SetPostProcess(bool on) {
    m_postFx = on;
    engine::Application::Preferences().SetInt(PostFxKey, Stored(on));
    const CameraManager* cameras = CameraManager::Instance();
    if (CameraSettings* rig = cameras != nullptr ? cameras->Settings() : nullptr) {
        rig->SetPostProcessIsOn(on);
    } else {
        engine::PostProcessing::SetEnabled(on);
    }
}

} // namespace bridgehold
