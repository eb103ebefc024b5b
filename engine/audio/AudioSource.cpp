/*
 * Tracks each sound as a voice with a weak link to the backend that started it and the time it has
 * left. Play and PlayOneShot check that the source may sound, resume it and start a voice; Update
 * counts non-looping voices down and releases those that run out, while Stop, disabling and
 * destruction release them all. Calls on a voice go to its own backend rather than the installed
 * one, since ids of different backends may coincide.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

// NaN fails the comparison and becomes 0; std::min alone would pass it on.
float ClampVolume(float volume) { return volume > 0 ? std::min(volume, 1.0f) : 0.0f; }

// Locking keeps the backend alive during the action; once it is gone, the action is skipped.
template <class Action>
void WithBackend(const std::weak_ptr<AudioBackend>& backend, Action action) {
    if (const auto live = backend.lock()) {
        action(*live);
    }
}

} // namespace

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetVolume(float volume) {
    m_volume = ClampVolume(volume);
    ForEachVoice([this](const Voice& voice) {
        WithBackend(voice.backend, [&](AudioBackend& backend) {
            backend.SetVoiceVolume(voice.id, ClampVolume(m_volume * voice.volumeScale));
        });
    });
}

void AudioSource::Play() {
    if (!CanStart(m_clip.get())) {
        return;
    }
    // Resume before starting: with m_paused left set, Update would never count the new voice down.
    UnPause();
    if (m_clipVoice) {
        Release(*m_clipVoice);
    }
    m_clipVoice = StartVoice(*m_clip, 1.0f, m_loop, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    if (!CanStart(clip.get())) {
        return;
    }
    UnPause();
    m_oneShots.push_back(StartVoice(*clip, ClampVolume(volumeScale), false, true));
}

void AudioSource::Stop() {
    ForEachVoice(Release);
    m_clipVoice.reset();
    m_oneShots.clear();
    m_paused = false;
}

void AudioSource::Pause() { SetPaused(true); }

void AudioSource::UnPause() { SetPaused(false); }

void AudioSource::SetPaused(bool paused) {
    if (m_paused == paused) {
        return;
    }
    m_paused = paused;
    ForEachVoice([paused](const Voice& voice) {
        WithBackend(voice.backend, [&](AudioBackend& backend) { backend.SetVoicePaused(voice.id, paused); });
    });
}

bool AudioSource::IsPlaying() const { return !m_paused && (m_clipVoice.has_value() || !m_oneShots.empty()); }

void AudioSource::Update() {
    if (m_paused) {
        return;
    }
    const float delta = Time::UnscaledDeltaTime();
    auto ended = [delta](Voice& voice) {
        if (voice.loop) {
            return false;
        }
        // A 1-second clip at 0.4 seconds a frame has 0.6, then 0.2, then -0.2 left, so it ends on
        // the third update.
        voice.remaining -= delta;
        if (voice.remaining > 0) {
            return false;
        }
        Release(voice);
        return true;
    };
    if (m_clipVoice && ended(*m_clipVoice)) {
        m_clipVoice.reset();
    }
    std::erase_if(m_oneShots, ended);
}

void AudioSource::OnDisable() { Stop(); }

bool AudioSource::CanStart(const AudioClip* clip) const {
    if (clip == nullptr) {
        Log::Warning("the audio source on " + Object().Name() + " has no clip to play");
        return false;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("the audio source on " + Object().Name() + " is switched off and cannot play " + clip->Name());
        return false;
    }
    return true;
}

AudioSource::Voice AudioSource::StartVoice(const AudioClip& clip, float volumeScale, bool loop, bool oneShot) {
    const std::shared_ptr<AudioBackend>& backend = Audio::Backend();
    const VoiceId id = backend->StartVoice(clip, VoiceSettings{ClampVolume(m_volume * volumeScale), loop, oneShot});
    // The scale is kept apart from the source's volume so that SetVolume can work out the product
    // afresh.
    return Voice{backend, id, volumeScale, loop, clip.Length()};
}

void AudioSource::Release(const Voice& voice) {
    WithBackend(voice.backend, [&](AudioBackend& backend) { backend.StopVoice(voice.id); });
}

} // namespace engine
