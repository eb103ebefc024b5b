#pragma once
#include <stdexcept>

namespace engine {

// Thrown for audio data that cannot be played: a clip without length, a name registered twice.
class AudioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
