#pragma once
#include <stdexcept>

namespace bridgehold {

// A value outside the few an operation knows: a digit count other than 0, 1 or 2, or a currency
// the wallet does not hold.
class ArgumentOutOfRangeException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace bridgehold
