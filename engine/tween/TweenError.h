#pragma once
#include <stdexcept>

namespace engine {

// Thrown when a tween is used in a way that has no sensible meaning (a negative duration, an
// option changed after the tween began to play, a nested tween driven from outside its sequence).
class TweenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
