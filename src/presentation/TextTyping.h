#pragma once
#include "engine/tween/Tween.h"

#include <string>

namespace engine {
class Text;
}

namespace bridgehold {

// Types `target` over the label's current text, one character at a time from the left, in
// `duration` seconds; typing an empty text erases the label. The tween stops with the label.
engine::Tween TypeText(engine::Text& text, std::string target, float duration);

} // namespace bridgehold
