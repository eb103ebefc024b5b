#pragma once
#include <cstdint>

namespace engine {

class AudioClip;

using VoiceId = std::uint64_t;

struct VoiceSettings {
    float volume;
    bool loop;
    // Fire-and-forget sounds of a source, layered over its own clip.
    bool oneShot;
};

// What plays sounds on the device. Sources decide when a sound has ended (from the clip's
// length) and then stop its voice, so a backend never reports back. A backend ignores voices it
// does not know: one that has already finished by itself, or one from before it was installed.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts the clip from its beginning on a new voice.
    virtual VoiceId StartVoice(const AudioClip& clip, const VoiceSettings& settings) = 0;
    virtual void StopVoice(VoiceId voice) = 0;
    virtual void SetVoicePaused(VoiceId voice, bool paused) = 0;
    virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
};

} // namespace engine
