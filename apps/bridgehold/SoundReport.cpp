/*
 * Adds the sound part of the state report: the player's settings, and what the sound sources and
 * the backend are doing. Both functions write into the object they are given and only read from
 * the game.
 */
#include "apps/bridgehold/SoundReport.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "src/settings/GameplaySettings.h"

namespace bridgehold {

// Without a settings instance the key is left out, so a reader can tell "no settings yet" from
// real values.
void ReportSettings(nlohmann::ordered_json& state) {
    if (const GameplaySettings* settings = GameplaySettings::Instance()) {
        state["settings"] = {{"soundVolume", settings->SoundVolume()},
                             {"musicVolume", settings->MusicVolume()},
                             {"notifications", settings->Notifications()},
                             {"vibrations", settings->Vibrations()},
                             {"postFx", settings->PostProcess()}};
    }
}

void ReportAudio(nlohmann::ordered_json& state) {
    using Json = nlohmann::ordered_json;
    Json sources = Json::array();
    for (const engine::SceneObject* object : engine::Engine::Current().Objects()) {
        const auto* source = object->GetComponent<engine::AudioSource>();
        // Silent sources stay in the list with "playing" false; only those without a shown, living
        // object are skipped.
        if (source == nullptr || object->IsDestroyed() || !object->ActiveInHierarchy()) {
            continue;
        }
        const auto& clip = source->Clip();
        // A source may have no clip, which is reported as null.
        sources.push_back({{"clip", clip != nullptr ? Json(clip->Name()) : Json()},
                           {"volume", source->Volume()},
                           {"playing", source->IsPlaying()}});
    }
    Json audio{{"sources", std::move(sources)}};
    // The cast gives null for any other backend, and "voices" is then missing. An empty array
    // means instead that the backend records but nothing is playing.
    if (const auto* recorder = dynamic_cast<const engine::NullAudioBackend*>(engine::Audio::Backend().get())) {
        Json voices = Json::array();
        for (const auto& [id, voice] : recorder->Voices()) {
            voices.push_back({{"clip", voice.clip}, {"volume", voice.volume}, {"loop", voice.loop}});
        }
        audio["voices"] = std::move(voices);
    }
    state["audio"] = std::move(audio);
}

} // namespace bridgehold
