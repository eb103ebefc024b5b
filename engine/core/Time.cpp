/*
 * Changes the current engine's time scale, refusing negative, infinite and NaN values before
 * anything is stored.
 */
#include "engine/core/Time.h"

#include <cmath>
#include <stdexcept>

namespace engine {

void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) {
        throw std::invalid_argument("time scale must be a finite number >= 0");
    }
    Current().timeScale = scale;
}

} // namespace engine
