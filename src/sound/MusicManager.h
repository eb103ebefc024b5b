#pragma once
#include "engine/core/Ref.h"
#include "src/foundation/lifecycle/SceneSingleton.h"
#include "src/sound/Sound.h"
#include "src/sound/SourceList.h"

namespace bridgehold {

// The background music: it starts with the game and fades in from silence.
class MusicManager : public SceneSingleton<MusicManager> {
public:
    static constexpr float FadeInSeconds = 20;

    // Indexed by Music; set up with the scene.
    SourceList m_music;

    void PlayMusic(Music music);

protected:
    engine::Task OnStart() override;

private:
    engine::Task FadeIn(engine::Ref<engine::AudioSource> source);
};

} // namespace bridgehold
