#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioError.h"

#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, float length) : m_name(std::move(name)), m_length(length) {
    if (!std::isfinite(length) || length <= 0) {
        throw AudioError("audio clip '" + m_name + "' must have a positive length");
    }
}

} // namespace engine
