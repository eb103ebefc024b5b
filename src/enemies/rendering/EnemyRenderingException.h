#pragma once
#include <stdexcept>

namespace bridgehold {

// The enemies' drawing was asked about a level it keeps nothing for: draw lists of a kind never
// mentioned, or the health-bar offset of a kind that is no boss.
class EnemyRenderingException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace bridgehold
