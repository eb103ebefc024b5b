/*
 * Runs the life of a tween: Waiting through the delay, Playing through its passes, then Completed
 * or Killed. Advance and RunToEnd drive it, both going through Start and PlayFor, while the
 * derived kind supplies Begin, Render and the pass length. Setters and callbacks run in the middle
 * of these steps and may kill the tween, so the code asks IsActive again after them before going
 * on. Option setters do nothing once the tween has ended.
 */
#include "engine/tween/TweenNode.h"

#include "engine/tween/TweenError.h"

#include <cmath>
#include <limits>
#include <string>

namespace engine::detail {

void TweenNode::SetDelay(float seconds) {
    if (!IsActive()) return;
    RequireUnstarted("delay");
    if (!std::isfinite(seconds) || seconds < 0)
        throw TweenError("a tween's delay must be a finite, non-negative number of seconds");
    m_delay = seconds;
}

void TweenNode::SetEase(Ease ease) {
    if (!IsActive()) return;
    if (!AcceptsEase()) throw TweenError("a sequence plays linearly; ease its tweens instead");
    m_ease = ease;
}

void TweenNode::SetLoops(int count, LoopType type) {
    if (!IsActive()) return;
    RequireUnstarted("loops");
    if (count == 0 || count < -1)
        throw TweenError("a tween's loop count must be positive, or -1 for endless");
    if (!AcceptsLoopType(type)) throw TweenError("a sequence can only loop by restarting");
    m_loops = count;
    m_loopType = type;
}

void TweenNode::SetRealTime(bool realTime) {
    if (!IsActive()) return;
    if (m_nested) throw TweenError("a tween in a sequence runs on the sequence's clock");
    m_realTime = realTime;
}

void TweenNode::SetTarget(const void* target) {
    if (IsActive()) m_target = target;
}

void TweenNode::SetGuard(std::weak_ptr<const void> guard) {
    if (!IsActive()) return;
    m_guard = std::move(guard);
    m_guarded = true;
}

void TweenNode::SetOnStart(std::function<void()> callback) {
    if (IsActive()) m_onStart = std::move(callback);
}

void TweenNode::SetOnComplete(std::function<void()> callback) {
    if (IsActive()) m_onComplete = std::move(callback);
}

void TweenNode::SetOnKill(std::function<void()> callback) {
    if (IsActive()) m_onKill = std::move(callback);
}

// With 1.5 second passes, 0.5 seconds into the third gives 2 * 1.5 + 0.5 = 3.5. Completion leaves
// the last pass index and its full time in place, so the total stays readable.
float TweenNode::Elapsed() const {
    return static_cast<float>(m_loop) * LoopDuration() + m_loopTime;
}

void TweenNode::Advance(float dt) {
    if (!IsActive()) return;
    if (TargetDied()) {
        Die(false);
        return;
    }
    // Set before the delay is waited out, so delay and loops are locked from the first update on.
    m_advanced = true;
    if (m_state == State::Waiting) {
        m_waited += dt;
        if (m_waited < m_delay) return;
        // Time beyond the delay is played at once: a 0.5 second delay with 0.4 waited and a step
        // of 0.3 leaves 0.2 to play.
        dt = m_waited - m_delay;
        if (!Start()) return;
    }
    PlayFor(dt);
}

void TweenNode::RunToEnd() {
    if (!IsActive()) return;
    if (TargetDied()) {
        Die(false);
        return;
    }
    m_advanced = true;
    if (m_state == State::Waiting && !Start()) return;
    if (m_loops >= 0) {
        // Infinity minus a pass length is still infinity, so PlayFor shows the end of each
        // remaining pass and then completes. An endless tween would never leave that loop, hence
        // the separate path below.
        PlayFor(std::numeric_limits<float>::infinity());
        return;
    }
    m_loopTime = LoopDuration();
    Render(m_loop, m_loopTime);
    if (IsActive()) Complete();
}

void TweenNode::Kill(bool complete) {
    if (!IsActive()) return;
    if (m_nested) throw TweenError("a tween in a sequence is killed with its sequence");
    if (!complete) {
        Die(true);
        return;
    }
    RunToEnd();
    // False when the target had died or a callback killed the tween on the way, so OnKill neither
    // runs for a dead target nor runs twice.
    if (IsComplete()) Call(m_onKill);
}

// Unlike Kill, this accepts nested tweens. The state changes before the callback, so a Kill from
// inside OnKill returns at once.
void TweenNode::Die(bool notify) {
    if (!IsActive()) return;
    m_state = State::Killed;
    OnKilled(notify);
    if (notify) Call(m_onKill);
}

void TweenNode::Release() {
    m_onStart = nullptr;
    m_onComplete = nullptr;
    m_onKill = nullptr;
    m_guard.reset();
}

void TweenNode::MarkNested() {
    m_nested = true;
}

// A 0.5 second delay and three passes of 2 seconds take 6.5 seconds.
float TweenNode::SlotDuration() const {
    if (m_loops < 0) throw TweenError("a tween that loops forever cannot be placed in a sequence");
    return m_delay + LoopDuration() * static_cast<float>(m_loops);
}

// Revives a completed tween but not a killed one. m_advanced stays set, so the timing options
// remain locked.
void TweenNode::Rewind() {
    if (m_state == State::Killed) return;
    m_state = State::Waiting;
    m_waited = 0;
    m_loop = 0;
    m_loopTime = 0;
    OnRewind();
}

void TweenNode::RequireUnstarted(const char* what) const {
    if (m_advanced || m_nested)
        throw TweenError(std::string("a tween's ") + what +
                         " cannot change once it has played or joined a sequence");
}

// Runs again after each Rewind, repeating Begin and OnStart; ValueTween itself holds on to its
// first start value. Returns false when either of them killed the tween.
bool TweenNode::Start() {
    // PlayFor would spin forever on endless passes that use up no time.
    if (m_loops < 0 && LoopDuration() <= 0)
        throw TweenError("a tween that loops forever needs a duration above zero");
    m_state = State::Playing;
    Begin();
    if (!IsActive()) return false;
    Call(m_onStart);
    return IsActive();
}

// One step may span several passes: with three passes of 1 second, a dt of 2.5 renders the ends of
// passes 0 and 1, then 0.5 in pass 2. A step ending exactly on a boundary goes on to render time 0
// of the next pass, if there is one.
void TweenNode::PlayFor(float dt) {
    const float length = LoopDuration();
    while (IsActive()) {
        const float remaining = length - m_loopTime;
        if (dt < remaining) {
            m_loopTime += dt;
            Render(m_loop, m_loopTime);
            return;
        }
        dt -= remaining;
        m_loopTime = length;
        Render(m_loop, length);
        if (!IsActive()) return;
        if (m_loops >= 0 && m_loop + 1 >= m_loops) {
            Complete();
            return;
        }
        ++m_loop;
        m_loopTime = 0;
        OnNextLoop();
    }
}

void TweenNode::Complete() {
    // Set first, so that OnComplete already sees IsComplete and a Kill from within it does
    // nothing.
    m_state = State::Completed;
    Call(m_onComplete);
}

void TweenNode::Call(std::function<void()>& callback) {
    // A callback may replace itself or kill its own tween; it runs from a copy so that neither
    // destroys the function while it executes.
    if (!callback) return;
    const std::function<void()> running = callback;
    running();
}

} // namespace engine::detail
