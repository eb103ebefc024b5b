#pragma once
#include "engine/audio/AudioBackend.h"

#include <memory>
#include <string>

namespace engine {

// Plays clips' samples on an OpenAL output device. It makes only plain AL and ALC calls, so the
// web build's OpenAL plays the game as the desktop's does. Each clip's samples are handed to the
// device on its first play and kept; a clip without samples starts a voice that stays silent.
class OpenAlBackend : public AudioBackend {
public:
    // Sounds heard at once; past that, a new one takes the place of the oldest that does not loop.
    static constexpr int kMaxVoices = 32;

    // Opens the system's default output. Throws AudioError when there is none (no sound card, no
    // sound server).
    static std::shared_ptr<OpenAlBackend> OpenDefaultDevice();
    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    VoiceId StartVoice(const AudioClip& clip, const VoiceSettings& settings) override;
    void StopVoice(VoiceId voice) override;
    void SetVoicePaused(VoiceId voice, bool paused) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;

    // A muted device plays on without being heard, so every sound holds its place.
    void SetMuted(bool muted);

    std::string DeviceName() const;
    // False from the moment the device has gone (unplugged, its sound server stopped) or OpenAL
    // reported an error: nothing more can be heard from it, and it plays nothing more.
    bool IsConnected();
    // What went wrong once it is not connected.
    const std::string& Problem() const;

private:
    struct Device;
    explicit OpenAlBackend(std::unique_ptr<Device> device);

    std::unique_ptr<Device> m_device;
};

} // namespace engine
