#pragma once
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace engine::detail {

// The shared part of every tween: its timing (delay, passes, loop type), its clock, its state and
// its callbacks. Kinds of tween supply the length of one pass and what a point of a pass looks
// like. Time only ever moves forward; a sequence restarting a loop rewinds its tweens.
class TweenNode {
public:
    explicit TweenNode(Ease ease) : m_ease(ease) {}
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    void SetDelay(float seconds);
    void SetEase(Ease ease);
    void SetLoops(int count, LoopType type);
    void SetRealTime(bool realTime);
    void SetTarget(const void* target);
    void SetGuard(std::weak_ptr<const void> guard);
    void SetOnStart(std::function<void()> callback);
    void SetOnComplete(std::function<void()> callback);
    void SetOnKill(std::function<void()> callback);

    bool IsActive() const { return m_state == State::Waiting || m_state == State::Playing; }
    bool IsComplete() const { return m_state == State::Completed; }
    bool IsNested() const { return m_nested; }
    bool HasAdvanced() const { return m_advanced; }
    bool IsRealTime() const { return m_realTime; }
    const void* Target() const { return m_target; }
    // Seconds played after the delay, over all passes.
    float Elapsed() const;

    // Moves the clock on by dt seconds: waits out the delay, starts, plays, loops, completes.
    void Advance(float dt);
    // Plays straight to the end of the last pass (of the current one when looping forever).
    void RunToEnd();
    // Kill from a handle: not allowed on a tween that belongs to a sequence.
    void Kill(bool complete);
    // Stops the tween (and, for a sequence, its unfinished tweens). Without notify nothing of the
    // tween is called: its target died.
    void Die(bool notify);
    // Drops the getters, setters and callbacks of a dead tween, so that what they captured is
    // freed even while handles to the tween live on.
    virtual void Release();

    // Called by a sequence taking this tween over; from then on only the sequence drives it.
    void MarkNested();
    // Delay plus every pass: the room the tween takes on a sequence's timeline.
    float SlotDuration() const;
    // Back to the state before the delay, keeping the start value (a sequence's next loop).
    void Rewind();

protected:
    enum class State { Waiting, Playing, Completed, Killed };

    virtual float LoopDuration() const = 0;
    // Called once, the first time the tween starts: read the start value.
    virtual void Begin() {}
    // Shows the point loopTime (0 to LoopDuration) of pass number `loop`.
    virtual void Render(int loop, float loopTime) = 0;
    // A new pass of a looping tween begins.
    virtual void OnNextLoop() {}
    virtual void OnRewind() {}
    // The tween is being killed; notify tells whether callbacks may run.
    virtual void OnKilled(bool notify) { (void)notify; }
    virtual bool AcceptsEase() const { return true; }
    virtual bool AcceptsLoopType(LoopType type) const { (void)type; return true; }

    Ease GetEase() const { return m_ease; }
    LoopType GetLoopType() const { return m_loopType; }
    // The fraction of a pass that loopTime is; a pass of no length is always at its end. Kept
    // inline so that a final kind of tween reads its own length without a virtual call.
    float Progress(float loopTime) const {
        const float length = LoopDuration();
        return length > 0 ? std::min(loopTime / length, 1.0f) : 1.0f;
    }

private:
    // Options that shape the timeline are fixed once the tween has played or is in a sequence.
    void RequireUnstarted(const char* what) const;
    bool TargetDied() const { return m_guarded && m_guard.expired(); }
    bool Start();
    void PlayFor(float dt);
    void Complete();
    static void Call(std::function<void()>& callback);

    Ease m_ease;
    float m_delay = 0;
    int m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    bool m_realTime = false;
    const void* m_target = nullptr;
    std::weak_ptr<const void> m_guard;
    bool m_guarded = false;
    std::function<void()> m_onStart;
    std::function<void()> m_onComplete;
    std::function<void()> m_onKill;

    State m_state = State::Waiting;
    bool m_nested = false;
    bool m_advanced = false;
    float m_waited = 0;
    int m_loop = 0;
    float m_loopTime = 0;
};

} // namespace engine::detail
