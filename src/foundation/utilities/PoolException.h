#pragma once
#include <stdexcept>

namespace bridgehold {

// A pool that cannot hand out an object: no template, no objects, or a pooled object without the
// component the pool is typed on.
class PoolException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace bridgehold
