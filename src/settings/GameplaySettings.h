#pragma once
#include "engine/core/Event.h"
#include "src/foundation/lifecycle/SceneSingleton.h"

#include <cstdint>

namespace bridgehold {

// The player's five settings, read from the preferences when the game starts and written back
// on every change, which applies at once.
class GameplaySettings : public SceneSingleton<GameplaySettings> {
public:
    static constexpr const char* SoundVolumeKey = "SoundVolume";
    static constexpr const char* MusicVolumeKey = "MusicVolume";
    static constexpr const char* NotificationsKey = "Notifications";
    static constexpr const char* VibrationsKey = "Vibrations";
    static constexpr const char* PostFxKey = "PostFx";

    engine::Event<> OnMusicChange;
    engine::Event<> OnSoundChange;

    // The defaults for a player who has not chosen yet (the scene may set others before the
    // manager wakes); the post-processing look's default depends on the device instead.
    float m_sound = 1.0f;
    float m_music = 0.6f;
    bool m_notifications = true;
    bool m_vibrations = true;
    bool m_postFx = true;

    float SoundVolume() const { return m_sound; }
    float MusicVolume() const { return m_music; }
    bool Notifications() const { return m_notifications; }
    bool Vibrations() const { return m_vibrations; }
    bool PostProcess() const { return m_postFx; }

    // Volumes are brought into 0..1 (a value that is not a number counts as 0), so the
    // preferences never hold one the game would refuse.
    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);
    void SetNotifications(bool on);
    void SetVibrations(bool on);
    void SetPostProcess(bool on);

    // The look costs a full-screen pass, so phones with little memory start without it.
    static bool PostProcessByDefault(std::uint64_t deviceMemoryMegabytes);

protected:
    void OnAwake() override;

private:
    void Load();
};

} // namespace bridgehold
