#pragma once
#include "engine/tween/Tween.h"

namespace engine {

// A handle to a timeline of tweens, made by TweenManager::NewSequence. Tweens placed on it are
// driven by the sequence from then on, not by the manager, and can no longer be killed on their
// own. A sequence is built before it first updates; it loops only by restarting, and its tweens
// then replay from the start values they read the first time.
class Sequence : public Tween {
public:
    Sequence() = default;

    // Places the tween at the current end of the timeline.
    Sequence& Append(const Tween& tween);
    // Places the tween at the start of the last appended, joined or inserted tween.
    Sequence& Join(const Tween& tween);
    // Places the tween at `time` seconds from the start; the timeline grows if needed.
    Sequence& Insert(float time, const Tween& tween);
    // Adds a pause at the end of the timeline.
    Sequence& AppendInterval(float seconds);
    // Calls back when the sequence reaches the current end of the timeline.
    Sequence& AppendCallback(std::function<void()> callback);

private:
    friend class TweenManager;
    using Tween::Tween;
};

} // namespace engine
