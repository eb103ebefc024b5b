#include "engine/audio/Audio.h"

#include "engine/audio/AudioError.h"
#include "engine/audio/NullAudioBackend.h"

namespace engine {
namespace {

std::shared_ptr<AudioBackend>& InstalledBackend() {
    static std::shared_ptr<AudioBackend> backend = std::make_shared<NullAudioBackend>();
    return backend;
}

} // namespace

AudioClips& Audio::Clips() {
    static AudioClips clips;
    return clips;
}

const std::shared_ptr<AudioBackend>& Audio::Backend() { return InstalledBackend(); }

void Audio::SetBackend(std::shared_ptr<AudioBackend> backend) {
    if (!backend) {
        throw AudioError("the audio backend cannot be null");
    }
    InstalledBackend() = std::move(backend);
}

} // namespace engine
