#pragma once
#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class AudioClip;

// Plays its clip and one-shot sounds through the installed backend. Sounds run on real time:
// a sound heard at the moment the game freezes for a pop-up plays to its end, as it would on the
// device, so a non-looping sound counts as playing for its clip's length of unscaled time.
//
// A source plays only while its object is active and it is enabled; switching it off stops it.
class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return m_clip; }
    // Takes effect at the next Play.
    void SetClip(std::shared_ptr<const AudioClip> clip) { m_clip = std::move(clip); }
    float Volume() const { return m_volume; }
    // Clamped to 0..1 (a value that is not a number counts as 0); applies at once to every
    // sound the source is playing.
    void SetVolume(float volume);
    bool Loop() const { return m_loop; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { m_loop = loop; }

    // Plays the clip from its beginning, replacing the clip's sound if it was playing; one-shots
    // play on. Without a clip, or on a source that is switched off, it warns and does nothing.
    void Play();
    // Layers a sound over the source at its volume × volumeScale (clamped to 0..1), once, never
    // looping; it ends after its own length and is stopped by Stop.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);
    void Stop();
    // Play and PlayOneShot resume a paused source too.
    void Pause();
    void UnPause();

    // Something is sounding: the clip or a one-shot, and the source is not paused.
    bool IsPlaying() const;
    bool IsPaused() const { return m_paused; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Voice {
        std::weak_ptr<AudioBackend> backend;
        VoiceId id;
        float volumeScale;
        bool loop;
        float remaining;
    };

    template <class Action>
    void ForEachVoice(Action action) const {
        if (m_clipVoice) {
            action(*m_clipVoice);
        }
        for (const Voice& voice : m_oneShots) {
            action(voice);
        }
    }
    void SetPaused(bool paused);
    bool CanStart(const AudioClip* clip) const;
    Voice StartVoice(const AudioClip& clip, float volumeScale, bool loop, bool oneShot);
    static void Release(const Voice& voice);

    std::shared_ptr<const AudioClip> m_clip;
    float m_volume = 1;
    bool m_loop = false;
    bool m_paused = false;
    std::optional<Voice> m_clipVoice;
    std::vector<Voice> m_oneShots;
};

} // namespace engine
