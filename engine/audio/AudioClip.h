#pragma once
#include "engine/audio/AudioSamples.h"

#include <memory>
#include <string>

namespace engine {

// A sound by name and length, with the samples a device plays. The game itself only needs to
// know how long a sound lasts; a clip without samples plays as silence of its length.
class AudioClip {
public:
    // Throws AudioError unless the length is a positive number of seconds.
    AudioClip(std::string name, float length);
    // As long as its samples. Throws AudioError for missing or empty samples or a rate that is not
    // positive.
    AudioClip(std::string name, std::shared_ptr<const AudioSamples> samples);

    const std::string& Name() const { return m_name; }
    float Length() const { return m_length; }
    // Null for a clip of silence.
    const std::shared_ptr<const AudioSamples>& Samples() const { return m_samples; }

private:
    std::string m_name;
    float m_length;
    std::shared_ptr<const AudioSamples> m_samples;
};

} // namespace engine
