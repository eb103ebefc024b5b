#pragma once
#include <stdexcept>

namespace engine {

// Thrown for animation and effect data that cannot be played: a clip without length, a state or
// trigger the animator does not know, a particle effect with a negative rate.
class AnimationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
