/*
 * Builds a tween whose number counts the characters typed so far; each step shows that many of the
 * target, followed by what is left of the old text.
 */
#include "src/presentation/TextTyping.h"

#include "engine/core/Tweens.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace bridgehold {

engine::Tween TypeText(engine::Text& text, std::string target, float duration) {
    const std::string start = text.GetText();
    const float length = static_cast<float>(std::max(start.size(), target.size()));
    engine::Text* label = &text;
    return engine::TweenNumber(0, length, duration,
                               [label, start, target = std::move(target)](float typed) {
                                   // Easings that overshoot dip below the start.
                                   const auto count = static_cast<std::size_t>(std::max(typed, 0.0f));
                                   // Typing "xy" over "abcd" runs from 0 to 4: a count of 1 shows
                                   // "xbcd", 3 shows "xyd" and 4 shows "xy".
                                   std::string shown = target.substr(0, std::min(count, target.size()));
                                   // substr throws for a position past the end, which a target
                                   // longer than the old text would reach.
                                   if (count < start.size()) {
                                       shown += start.substr(count);
                                   }
                                   label->SetText(std::move(shown));
                               })
        .SetTarget(label)
        .SetGuard(text.weak_from_this());
}

} // namespace bridgehold
