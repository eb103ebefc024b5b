#include "src/sound/MusicManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "src/settings/GameplaySettings.h"

#include <algorithm>

namespace bridgehold {

engine::Task MusicManager::OnStart() {
    co_await GameplaySettings::WaitUntillInitialized();
    GameplaySettings& settings = *GameplaySettings::Instance();
    Keep(settings.OnMusicChange.Subscribe([this, &settings] { SetVolumeOfAll(m_music, settings.MusicVolume()); }));
    SetVolumeOfAll(m_music, settings.MusicVolume());
    PlayMusic(Music::Default);
    if (!m_music.empty()) {
        StartTask(FadeIn(m_music.front()));
    }
}

void MusicManager::PlayMusic(Music music) {
    const auto index = static_cast<std::size_t>(music);
    if (index < m_music.size()) {
        if (engine::AudioSource* source = m_music[index].Get()) {
            source->Play();
        }
    }
}

// A linear rise over twenty seconds that ends once it reaches the player's volume, and stops there
// rather than a frame's step above it. A volume the player sets meanwhile is applied at once and
// so ends the rise: it never pulls the music back down.
engine::Task MusicManager::FadeIn(engine::Ref<engine::AudioSource> source) {
    if (engine::AudioSource* music = source.Get()) {
        music->SetVolume(0);
    }
    float elapsed = 0;
    while (true) {
        engine::AudioSource* music = source.Get();
        const GameplaySettings* settings = GameplaySettings::Instance();
        if (music == nullptr || settings == nullptr || elapsed >= FadeInSeconds ||
            music->Volume() >= settings->MusicVolume()) {
            co_return;
        }
        elapsed += engine::Time::DeltaTime();
        music->SetVolume(std::min(elapsed / FadeInSeconds, settings->MusicVolume()));
        co_await engine::NextFrame();
    }
}

} // namespace bridgehold
