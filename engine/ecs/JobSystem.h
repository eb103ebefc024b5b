#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine::ecs {

// The body of a parallel loop, borrowed for the length of the call: a frame runs dozens of
// loops, and wrapping each in a std::function would allocate for most of them.
class LoopBody {
public:
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, LoopBody>)
    LoopBody(F&& body)  // NOLINT(google-explicit-constructor): passed as a lambda at every call
        : m_body(const_cast<void*>(static_cast<const void*>(&body))),
          m_call([](void* target, std::size_t i) { (*static_cast<std::remove_reference_t<F>*>(target))(i); }) {}

    void operator()(std::size_t i) const { m_call(m_body, i); }

private:
    void* m_body;
    void (*m_call)(void*, std::size_t);
};

// The threads that run parallel loops: the calling thread plus WorkerCount() - 1 workers that
// sleep between loops. The count follows the machine unless set; the web build has no threads.
// A loop wakes only as many workers as it has work to share: waking a thread costs more than a
// small task, and most of a frame's loops have only a few.
class JobSystem {
public:
    explicit JobSystem(std::size_t workerCount = DefaultWorkerCount());
    ~JobSystem();
    JobSystem(const JobSystem&) = delete;
    JobSystem& operator=(const JobSystem&) = delete;

    static std::size_t DefaultWorkerCount();
    // Threads taking part in a loop, the caller included; 1 means the caller alone.
    std::size_t WorkerCount() const { return m_workers.size() + 1; }
    void SetWorkerCount(std::size_t count);

    // Runs task(i) for every i in [0, count), spread over the caller and at most maxHelpers
    // workers, and returns when all are done. If tasks throw, the exception of the lowest task
    // index is rethrown, so a failing loop reports the same error however the threads were timed.
    void Run(std::size_t count, LoopBody task, std::size_t maxHelpers = SIZE_MAX);

private:
    void Start(std::size_t workerCount);
    void Stop();
    void WorkerLoop(std::size_t slot);
    void Drain(const LoopBody& task, std::size_t count);

    struct Worker {
        std::thread thread;
        std::condition_variable wake;
        // The loop this worker is asked to help with; it sleeps until that changes.
        std::uint64_t assigned = 0;
    };

    std::vector<std::unique_ptr<Worker>> m_workers;
    std::mutex m_mutex;
    std::condition_variable m_done;
    std::uint64_t m_generation = 0;
    std::size_t m_helpers = 0;
    std::size_t m_finished = 0;
    bool m_stop = false;
    const LoopBody* m_task = nullptr;
    std::size_t m_count = 0;
    std::atomic<std::size_t> m_next{0};
    std::atomic<bool> m_running{false};

    std::mutex m_errorMutex;
    std::exception_ptr m_error;
    std::size_t m_errorTask = 0;
};

} // namespace engine::ecs
