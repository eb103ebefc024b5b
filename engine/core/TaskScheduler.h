#pragma once
#include "engine/core/Task.h"

#include <cstdint>
#include <vector>

namespace engine {

class Component;

// Keeps the frame tasks: the outermost task of each chain with the component that owns it, and
// what every suspended task waits for. Waits are checked once per frame in the order they were
// made, so tasks resume in a repeatable order.
class TaskScheduler {
public:
    TaskHandle Start(Component* owner, Task task);
    // Stopped tasks are never resumed; their frames are freed at the end of the frame.
    void StopOwnedBy(const Component* owner);
    // Frees the tasks of a component that is being destroyed.
    void ReleaseOwnedBy(const Component* owner);

    void Wait(Task::Handle task, WaitAwaiter wait);
    // Drops a wait whose task frame is being freed, condition and all.
    void Cancel(std::uint64_t waitId);

    // A wait is first checked in the frame after the one it was made in.
    void BeginFrame() { ++m_pass; }
    // Resumes every task whose wait is over.
    void ResumeDue();
    // Frees ended and stopped tasks, reporting the failure of any that threw.
    void Prune();

    std::size_t RunningCount() const;
    void Clear();

private:
    struct Waiting {
        std::uint64_t id;
        Task::Handle task;
        WaitAwaiter wait;
        double until;
        std::uint64_t madeInPass;
    };
    struct Owned {
        const Component* owner;
        Task task;
    };

    // Ends a wait for good: the condition and what it captured go now, not when the list is next
    // compacted, and the task no longer points here.
    static void Release(Waiting& waiting);

    std::vector<Waiting> m_waiting;
    std::vector<Owned> m_tasks;
    std::uint64_t m_lastWaitId = 0;
    std::uint64_t m_pass = 0;
};

} // namespace engine
