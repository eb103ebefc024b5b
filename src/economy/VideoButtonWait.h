#pragma once
#include "engine/core/Task.h"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace bridgehold {

// The check an offer makes of its video button. With a video ready the button is enabled at once
// and keeps its label. Otherwise it is disabled with the scene's waiting indicator on it while
// readiness is asked after a second and then once a second: a video that comes enables it with
// `readyText`; after four checks without one it stays disabled and reads "No ad". Stopping the
// task takes the indicator away too.
engine::Task WaitForVideo(engine::Button& button, engine::Text& label, std::string readyText);

constexpr const char* NoAdText = "No ad";

} // namespace bridgehold
