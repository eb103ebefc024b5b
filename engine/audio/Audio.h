#pragma once
#include "engine/audio/AudioClips.h"

#include <memory>

namespace engine {

class AudioBackend;

// A game's sound device, one per engine: the registered clips and the backend that plays them.
// A headless run keeps the NullAudioBackend it starts with; a window build installs its device
// at start-up.
class Audio {
public:
    static AudioClips& Clips();
    static const std::shared_ptr<AudioBackend>& Backend();
    // Sounds still playing on the old backend end with it; their sources simply forget them.
    // Throws AudioError for a null backend.
    static void SetBackend(std::shared_ptr<AudioBackend> backend);
};

} // namespace engine
