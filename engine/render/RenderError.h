#pragma once
#include <stdexcept>

namespace engine {

// Bad input to the render API: a malformed mesh, an oversized instanced draw, a camera setting
// outside its range.
class RenderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
