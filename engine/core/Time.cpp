#include "engine/core/Time.h"

#include <cmath>
#include <stdexcept>

namespace engine {

Time::State& Time::Current() {
    static State state;
    return state;
}

float Time::DeltaTime() { return Current().inFixedStep ? kFixedDeltaTime : Current().deltaTime; }
float Time::UnscaledDeltaTime() { return Current().unscaledDeltaTime; }
double Time::GameTime() { return Current().gameTime; }
double Time::RealTime() { return Current().realTime; }
float Time::TimeScale() { return Current().timeScale; }
std::uint64_t Time::FrameCount() { return Current().frameCount; }
bool Time::InFixedStep() { return Current().inFixedStep; }

void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) {
        throw std::invalid_argument("time scale must be a finite number >= 0");
    }
    Current().timeScale = scale;
}

} // namespace engine
