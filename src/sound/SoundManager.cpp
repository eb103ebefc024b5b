/*
 * A sound is requested by its enum value, which the manager uses as an index into m_sounds.
 * Playing never touches the volume: that is set on the sources once at start and again whenever
 * the sound setting changes.
 */
#include "src/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "src/settings/GameplaySettings.h"

#include <string>

namespace bridgehold {

engine::Task SoundManager::OnStart() {
    co_await GameplaySettings::WaitUntillInitialized();
    // Instance() is dereferenced unchecked here, so the wait above has to come first.
    GameplaySettings& settings = *GameplaySettings::Instance();
    Keep(settings.OnSoundChange.Subscribe([this, &settings] { SetVolumeOfAll(m_sounds, settings.SoundVolume()); }));
    SetVolumeOfAll(m_sounds, settings.SoundVolume());
}

void SoundManager::PlaySound(Sound sound) {
    const auto index = static_cast<std::size_t>(sound);
    // The list may be shorter than the enum: with 13 sources UIWindowOpen (12) still plays, while
    // TeslaShoot (13) ends here.
    if (index >= m_sounds.size()) {
        if (!m_warnedPastList) {
            m_warnedPastList = true;
            engine::Log::Warning("SoundManager - no source for sound " + std::to_string(index) + " in a list of " +
                                 std::to_string(m_sounds.size()));
        }
        return;
    }
    if (engine::AudioSource* source = m_sounds[index].Get()) {
        source->Play();
    }
}

void PlaySound(Sound sound) {
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->PlaySound(sound);
    }
}

} // namespace bridgehold
