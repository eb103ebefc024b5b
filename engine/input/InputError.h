#pragma once
#include <stdexcept>

namespace engine {

// Touches that cannot happen: a finger going down twice, or moving without being down.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
