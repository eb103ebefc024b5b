/*
 * Records each start twice: as a history entry that later calls leave untouched, and as a live
 * entry under its id, which pausing and volume changes update and stopping removes. Calls with an
 * unknown id do nothing.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

constexpr std::size_t kKeptPlays = 4096;

} // namespace

VoiceId NullAudioBackend::StartVoice(const AudioClip& clip, const VoiceSettings& settings) {
    const Voice voice{clip.Name(), settings.volume, settings.loop, settings.oneShot, false};
    m_played.push_back(voice);
    // The 4097th start drops the oldest entry; live voices are not limited by this.
    if (m_played.size() > kKeptPlays) {
        m_played.pop_front();
    }
    const VoiceId id = ++m_lastVoice;
    m_voices.emplace(id, voice);
    return id;
}

void NullAudioBackend::StopVoice(VoiceId voice) { m_voices.erase(voice); }

void NullAudioBackend::SetVoicePaused(VoiceId voice, bool paused) {
    if (const auto found = m_voices.find(voice); found != m_voices.end()) {
        found->second.paused = paused;
    }
}

void NullAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    if (const auto found = m_voices.find(voice); found != m_voices.end()) {
        found->second.volume = volume;
    }
}

} // namespace engine
