#pragma once
#include "engine/core/Coroutine.h"

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class TaskScheduler;

// A frame task: a coroutine that runs on the main thread across frames. It starts running at
// once when called and goes on until its first wait. Awaiting another Task runs that task as a
// nested wait: if it ends without waiting, the awaiting task goes on in the same frame.
//
//   Task Blink(SceneObject& light) {
//       co_await WaitForSeconds(0.5f);
//       light.SetActive(false);
//   }
//
// A task outlives nothing: it is owned by a component (Component::StartTask) and stops when that
// component is destroyed, or by the task that awaits it.
class Task {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
#if defined(__EMSCRIPTEN__)
        // Handing over to the awaiting task on return is a tail call, which WebAssembly has only
        // in the newest browsers; there the awaiting task is resumed from here, a frame deeper.
        void await_suspend(Handle self) noexcept;
#else
        coro::coroutine_handle<> await_suspend(Handle self) noexcept;
#endif
        void await_resume() noexcept {}
    };

    struct promise_type {
        // The task that awaits this one, resumed when this one ends.
        coro::coroutine_handle<> continuation;
        promise_type* awaiter = nullptr;
        std::exception_ptr failure;
        // Set on the outermost task of a chain when its owner stops it.
        bool stopped = false;
        bool done = false;
        // The scheduler keeping what this task waits for, if anything: freeing the frame drops the
        // wait there, whichever game is current at the time.
        TaskScheduler* waitingIn = nullptr;
        std::uint64_t waitId = 0;
        std::shared_ptr<bool> doneFlag = std::make_shared<bool>(false);

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        coro::suspend_never initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        bool IsStopped() const;
        ~promise_type();
    };

    Task() = default;
    Task(Task&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool Valid() const { return static_cast<bool>(m_handle); }
    bool IsDone() const { return !m_handle || m_handle.promise().done; }
    bool IsStopped() const { return m_handle && m_handle.promise().stopped; }
    // Marks the task stopped: it is never resumed again. Its frame is freed with the Task.
    void Stop();
    // Rethrows what the task failed with, if it failed.
    void RethrowFailure() const;
    std::shared_ptr<const bool> DoneFlag() const;

    // A task awaiting this one.
    bool await_ready() const noexcept { return IsDone(); }
    template <class P>
    void await_suspend(coro::coroutine_handle<P> awaiting) noexcept {
        m_handle.promise().continuation = awaiting;
        m_handle.promise().awaiter = &awaiting.promise();
    }
    void await_resume() const { RethrowFailure(); }

private:
    explicit Task(Handle handle) : m_handle(handle) {}
    Handle m_handle;
};

// Tells whether a task started on a component has ended; safe to keep after the task is gone.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<const bool> done) : m_done(std::move(done)) {}
    // A task that never existed or whose owner was destroyed counts as done.
    bool IsDone() const { return !m_done || *m_done || m_done.use_count() == 1; }

private:
    std::shared_ptr<const bool> m_done;
};

// The waits a task can await. Each one costs at least one frame, except WaitUntil when its
// condition already holds and awaiting a task or handle that has already ended.
struct WaitAwaiter {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, Condition };
    Kind kind;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(Task::Handle task);
    void await_resume() const {}
};

WaitAwaiter NextFrame();
// Seconds of game time: scaled, and frozen while the game is paused.
WaitAwaiter WaitForSeconds(float seconds);
WaitAwaiter WaitForSecondsRealtime(float seconds);
// Checked once per frame after the updates; ends at once if it already holds. The condition is
// released as soon as the wait ends, the task is stopped or its frame is freed.
//
// A condition that owns values (a shared_ptr, a string) must be named before the co_await:
//   auto loaded = [save] { return save->IsLoaded(); };
//   co_await WaitUntil(loaded);
// GCC 12 destroys a lambda written inside a co_await expression twice once the task resumes, the
// second time from a stale copy, so its captures would be freed twice. A lambda that captures only
// `this` or references has nothing to destroy and may be written inline.
template <class Condition>
WaitAwaiter WaitUntil(Condition&& condition) {
    static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                  "a condition that owns values must be named before the co_await (see WaitUntil)");
    return {WaitAwaiter::Kind::Condition, 0, std::function<bool()>(std::forward<Condition>(condition))};
}
WaitAwaiter WaitFor(TaskHandle task);

} // namespace engine
