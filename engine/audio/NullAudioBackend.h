#pragma once
#include "engine/audio/AudioBackend.h"

#include <deque>
#include <map>
#include <string>

namespace engine {

// Plays nothing and remembers everything: the backend of headless runs and tests.
class NullAudioBackend : public AudioBackend {
public:
    struct Voice {
        std::string clip;
        float volume;
        bool loop;
        bool oneShot;
        bool paused;
    };

    VoiceId StartVoice(const AudioClip& clip, const VoiceSettings& settings) override;
    void StopVoice(VoiceId voice) override;
    void SetVoicePaused(VoiceId voice, bool paused) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;

    // Every voice started, oldest first, as it was when it started. Only the most recent ones
    // are kept, so that a long headless session does not grow without bound.
    const std::deque<Voice>& Played() const { return m_played; }
    // The voices not yet stopped, as they are now.
    const std::map<VoiceId, Voice>& Voices() const { return m_voices; }

private:
    std::deque<Voice> m_played;
    std::map<VoiceId, Voice> m_voices;
    VoiceId m_lastVoice = 0;
};

} // namespace engine
