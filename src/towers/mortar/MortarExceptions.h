#pragma once
#include <stdexcept>

namespace bridgehold {

// A shell was asked of something that is not a mortar with a barrel and a pool for its level,
// or a shell key is not in flight.
class MortarBulletException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace bridgehold
