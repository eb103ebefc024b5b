#pragma once
#include <stdexcept>

namespace engine {

// Bad input to the physics layer: a ray without a direction, a negative collider size.
class PhysicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
