#pragma once
#include <stdexcept>

namespace engine {

// The graphics device refused something: no context, a shader that does not compile, a target
// the driver cannot build.
class GlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
