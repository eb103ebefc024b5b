#pragma once
#include <stdexcept>

namespace bridgehold {

// Prestige content that the game cannot use: a node row that is missing or malformed, an action
// key that names no action, an argument of the wrong type.
class PrestigeContentException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace bridgehold
