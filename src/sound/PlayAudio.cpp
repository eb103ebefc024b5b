#include "src/sound/PlayAudio.h"

#include "engine/audio/AudioSource.h"
#include "src/settings/GameplaySettings.h"

namespace bridgehold {

// From the moment its object is first shown, so its source never plays at a volume of before.
void PlayAudio::Awake() {
    if (GameplaySettings* settings = GameplaySettings::Instance()) {
        Keep(settings->OnSoundChange.Subscribe([this] { ApplyVolume(); }));
    }
    ApplyVolume();
}

void PlayAudio::ApplyVolume() const {
    engine::AudioSource* source = ass.Get();
    const GameplaySettings* settings = GameplaySettings::Instance();
    if (source != nullptr && settings != nullptr) {
        source->SetVolume(settings->SoundVolume());
    }
}

void PlayAudio::Play() {
    ApplyVolume();
    if (engine::AudioSource* source = ass.Get()) {
        source->Play();
    }
}

} // namespace bridgehold
