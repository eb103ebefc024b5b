/*
 * Ends, stops and frees coroutine tasks and creates their waits. A task that ends resumes the one
 * awaiting it, unless something up the chain was stopped. A Task owns its coroutine frame, and
 * destroying the frame also cancels the wait it has in a scheduler. The wait functions only
 * describe a wait, which is registered when the task suspends on it.
 */
#include "engine/core/Task.h"

#include "engine/core/Engine.h"
#include "engine/core/TaskScheduler.h"

namespace engine {

namespace {

// Marks the task ended; the task that awaits it, if that one is to go on.
coro::coroutine_handle<> End(Task::Handle self) {
    auto& promise = self.promise();
    promise.done = true;
    *promise.doneFlag = true;
    if (promise.continuation && !promise.IsStopped()) {
        return promise.continuation;
    }
    return {};
}

} // namespace

#if defined(__EMSCRIPTEN__)
void Task::FinalAwaiter::await_suspend(Handle self) noexcept {
    if (coro::coroutine_handle<> next = End(self)) {
        next.resume();
    }
}
#else
coro::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle self) noexcept {
    const coro::coroutine_handle<> next = End(self);
    // A null handle must not be returned here. The no-op coroutine gives control back to whoever
    // resumed this task.
    return next ? next : coro::noop_coroutine();
}
#endif

bool Task::promise_type::IsStopped() const {
    // Stop marks just one task, while the one suspended may be nested several awaits deeper, so
    // the whole chain of awaiters is asked.
    for (const promise_type* p = this; p != nullptr; p = p->awaiter) {
        if (p->stopped) {
            return true;
        }
    }
    return false;
}

Task::promise_type::~promise_type() {
    // Otherwise the scheduler would later resume a freed frame.
    if (waitingIn != nullptr) {
        waitingIn->Cancel(waitId);
    }
}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (m_handle) {
            m_handle.destroy();
        }
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Task::~Task() {
    if (m_handle) {
        m_handle.destroy();
    }
}

void Task::Stop() {
    if (m_handle) {
        m_handle.promise().stopped = true;
    }
}

void Task::RethrowFailure() const {
    if (m_handle && m_handle.promise().failure) {
        std::rethrow_exception(m_handle.promise().failure);
    }
}

std::shared_ptr<const bool> Task::DoneFlag() const {
    // An empty Task gets a flag that is already true, in line with IsDone.
    return m_handle ? m_handle.promise().doneFlag : std::make_shared<const bool>(true);
}

void WaitAwaiter::await_suspend(Task::Handle task) { Engine::Current().Scheduler().Wait(task, std::move(*this)); }

WaitAwaiter NextFrame() { return {WaitAwaiter::Kind::NextFrame, 0, {}}; }
WaitAwaiter WaitForSeconds(float seconds) { return {WaitAwaiter::Kind::GameSeconds, seconds, {}}; }
WaitAwaiter WaitForSecondsRealtime(float seconds) { return {WaitAwaiter::Kind::RealSeconds, seconds, {}}; }
WaitAwaiter WaitFor(TaskHandle task) {
    // Named because the handle owns a shared pointer, and WaitUntil refuses such a condition as a
    // temporary.
    const auto ended = [task] { return task.IsDone(); };
    return WaitUntil(ended);
}

} // namespace engine
