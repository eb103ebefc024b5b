#pragma once
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

#include <functional>
#include <memory>

namespace engine {

namespace detail {
class TweenNode;
}

// A handle to a tween made by a TweenManager. Handles are cheap to copy and stay safe after the
// tween has ended or was killed: it then answers IsActive() false, Kill() does nothing and the
// option setters are ignored. Only a default-constructed (empty) handle refuses to be set up.
//
// Timing options (delay, loops) are set before the tween first updates and before it is placed
// in a sequence; callbacks and the ease may be set at any time while it lives.
class Tween {
public:
    Tween() = default;

    // Seconds to wait before starting; the start value is read when the delay is over.
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // count passes (-1: endless). Restart replays from the start value, Yoyo plays every other
    // pass backwards, Incremental moves on by end - start each pass.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Run on unscaled real time (pop-ups over a paused game) instead of game time.
    Tween& SetUpdate(bool realTime);
    // An opaque tag, never dereferenced, for TweenManager::KillByTarget.
    Tween& SetTarget(const void* target);
    // Once the guarded object has died the tween is killed silently: no setter, no callback.
    Tween& SetGuard(std::weak_ptr<const void> guard);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    // Called when the tween is killed (after OnComplete when killed with complete), not when it
    // ends by itself.
    Tween& OnKill(std::function<void()> callback);

    // Stops the tween. With complete it first jumps to its end value (the end of the current
    // pass for an endless loop) and fires OnComplete.
    void Kill(bool complete = false);
    bool IsActive() const;
    bool IsComplete() const;
    // Seconds played after the delay, over all passes.
    float Elapsed() const;

protected:
    explicit Tween(std::shared_ptr<detail::TweenNode> node) : m_node(std::move(node)) {}
    detail::TweenNode& Node() const { return *Shared(); }
    // Throws on an empty handle.
    const std::shared_ptr<detail::TweenNode>& Shared() const;

private:
    friend class TweenManager;
    friend class Sequence;
    std::shared_ptr<detail::TweenNode> m_node;
};

} // namespace engine
