#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace bridgehold {

// A sound of an object of its own (the crate's landing), at the player's sound volume like
// every other sound.
class PlayAudio : public engine::Component {
public:
    engine::Ref<engine::AudioSource> ass;

    void Play();

protected:
    void Awake() override;

private:
    void ApplyVolume() const;
};

} // namespace bridgehold
