/*
 * Both the clips and the backend are looked up through the current engine on every call, so
 * nothing here outlives or crosses engines. The backend slot starts filled and SetBackend refuses
 * null, which lets callers use it without a check.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioError.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

// Kept with the engine, so each game has its own clips and device.
struct AudioOfEngine {
    AudioClips clips;
    std::shared_ptr<AudioBackend> backend = std::make_shared<NullAudioBackend>();
};

AudioOfEngine& ThisGame() { return Engine::Current().Local<AudioOfEngine>(); }

std::shared_ptr<AudioBackend>& InstalledBackend() { return ThisGame().backend; }

} // namespace

AudioClips& Audio::Clips() { return ThisGame().clips; }

const std::shared_ptr<AudioBackend>& Audio::Backend() { return InstalledBackend(); }

void Audio::SetBackend(std::shared_ptr<AudioBackend> backend) {
    if (!backend) {
        throw AudioError("the audio backend cannot be null");
    }
    // The old backend is destroyed here unless someone else still owns it.
    InstalledBackend() = std::move(backend);
}

} // namespace engine
