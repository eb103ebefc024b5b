/*
 * Resumes suspended tasks when their waits are over and frees the tasks that have ended. m_tasks
 * owns the outermost tasks, while m_waiting holds only handles, including those of nested tasks.
 * BeginFrame must advance the pass before ResumeDue, or waits made since the last advance are
 * skipped. Ended waits get id 0 and remain in the list until ResumeDue compacts it, so indexes
 * hold while tasks run.
 */
#include "engine/core/TaskScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

TaskHandle TaskScheduler::Start(Component* owner, Task task) {
    // Taken before the move: an emptied Task would hand out a flag that already says done.
    TaskHandle handle(task.DoneFlag());
    m_tasks.push_back({owner, std::move(task)});
    return handle;
}

void TaskScheduler::StopOwnedBy(const Component* owner) {
    for (auto& owned : m_tasks) {
        if (owned.owner == owner) {
            // Only marks the task and frees nothing, so a running task may stop its own owner's
            // tasks. Prune frees the frame later.
            owned.task.Stop();
        }
    }
}

void TaskScheduler::ReleaseOwnedBy(const Component* owner) {
    // Moved out first: freeing a frame cancels its wait, which edits m_waiting, not m_tasks,
    // but a destructor running user code must not see a half-erased vector.
    std::vector<Owned> released;
    for (auto& owned : m_tasks) {
        if (owned.owner == owner) {
            released.push_back(std::move(owned));
        }
    }
    // The moved-from entries still carry their owner, so they match here.
    std::erase_if(m_tasks, [owner](const Owned& owned) { return owned.owner == owner; });
    released.clear();
}

void TaskScheduler::Wait(Task::Handle task, WaitAwaiter wait) {
    const double now = wait.kind == WaitAwaiter::Kind::RealSeconds ? Time::RealTime() : Time::GameTime();
    // At game time 12, a wait of 0.5 seconds ends at 12.5. Next-frame and condition waits ignore
    // this value.
    const double until = now + wait.seconds;
    const std::uint64_t id = ++m_lastWaitId;
    task.promise().waitingIn = this;
    task.promise().waitId = id;
    m_waiting.push_back({id, task, std::move(wait), until, m_pass});
}

void TaskScheduler::Cancel(std::uint64_t waitId) {
    for (auto& waiting : m_waiting) {
        if (waiting.id == waitId) {
            // The entry is not erased, since this may run from a task that ResumeDue has just
            // resumed, in the middle of its loop.
            Release(waiting);
        }
    }
}

void TaskScheduler::Release(Waiting& waiting) {
    // Real ids start at 1, so 0 marks a dead entry.
    waiting.id = 0;
    waiting.wait.condition = nullptr;
    waiting.task.promise().waitingIn = nullptr;
    waiting.task.promise().waitId = 0;
}

void TaskScheduler::ResumeDue() {
    // Fixed up front, so waits added by resumed tasks are left for a later call.
    const std::size_t count = m_waiting.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Indexed each time: a resumed task may append waits and reallocate the vector.
        if (m_waiting[i].id == 0 || m_waiting[i].madeInPass == m_pass) {
            continue;
        }
        // Not const: the web toolchain's coroutine handle resumes only through a mutable one.
        Task::Handle task = m_waiting[i].task;
        if (task.promise().IsStopped()) {
            Release(m_waiting[i]);
            continue;
        }
        bool due = false;
        switch (m_waiting[i].wait.kind) {
        case WaitAwaiter::Kind::NextFrame: due = true; break;
        case WaitAwaiter::Kind::GameSeconds: due = Time::GameTime() >= m_waiting[i].until; break;
        case WaitAwaiter::Kind::RealSeconds: due = Time::RealTime() >= m_waiting[i].until; break;
        case WaitAwaiter::Kind::Condition: due = m_waiting[i].wait.condition(); break;
        }
        if (due) {
            // Must come before the resume. The task may register a new wait at once, and a release
            // after that would wipe the link to it.
            Release(m_waiting[i]);
            task.resume();
        }
    }
    std::erase_if(m_waiting, [](const Waiting& waiting) { return waiting.id == 0; });
}

void TaskScheduler::Prune() {
    std::vector<Owned> finished;
    for (auto& owned : m_tasks) {
        if (owned.task.IsDone() || owned.task.IsStopped()) {
            finished.push_back(std::move(owned));
        }
    }
    // Moving a task out left its entry invalid, which is how the finished ones are told apart.
    std::erase_if(m_tasks, [](const Owned& owned) { return !owned.task.Valid(); });
    for (const auto& owned : finished) {
        try {
            // Only outermost tasks get here. A nested task's failure is rethrown in the task
            // awaiting it, which may catch it.
            owned.task.RethrowFailure();
        } catch (const std::exception& error) {
            Log::Error(std::string("A frame task failed: ") + error.what());
        } catch (...) {
            Log::Error("A frame task failed with an unknown error");
        }
    }
}

std::size_t TaskScheduler::RunningCount() const {
    // A stopped task counts as running until Prune removes it, unless it had already ended.
    return static_cast<std::size_t>(
        std::count_if(m_tasks.begin(), m_tasks.end(), [](const Owned& owned) { return !owned.task.IsDone(); }));
}

void TaskScheduler::Clear() {
    std::vector<Owned> all = std::move(m_tasks);
    m_tasks.clear();
    // Freeing these frames cancels their waits through Cancel, which needs m_waiting intact, so
    // that list is cleared last.
    all.clear();
    // A task kept outside the scheduler may outlive it; its frame must not reach back here.
    for (auto& waiting : m_waiting) {
        if (waiting.id != 0) {
            Release(waiting);
        }
    }
    m_waiting.clear();
}

} // namespace engine
