/*
 * Both constructors refuse a clip without a positive length, so a source counting that length down
 * is sure to reach its end.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioError.h"

#include <cmath>

namespace engine {
namespace {

float LengthOf(const std::string& name, const std::shared_ptr<const AudioSamples>& samples) {
    if (!samples || samples->samples.empty() || samples->sampleRate <= 0) {
        throw AudioError("audio clip '" + name + "' has no samples to play");
    }
    return samples->Seconds();
}

} // namespace

AudioClip::AudioClip(std::string name, float length) : m_name(std::move(name)), m_length(length) {
    if (!std::isfinite(length) || length <= 0) {
        throw AudioError("audio clip '" + m_name + "' must have a positive length");
    }
}

// Members initialise in declaration order: the name is ready for LengthOf's error, and the length
// is taken before samples is moved away.
AudioClip::AudioClip(std::string name, std::shared_ptr<const AudioSamples> samples)
    : m_name(std::move(name)), m_length(LengthOf(m_name, samples)), m_samples(std::move(samples)) {}

} // namespace engine
