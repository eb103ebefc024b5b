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

// The threads that run parallel loops: the calling thread plus WorkerCount() - 1 workers. The
// count follows the machine unless set; the web build has no threads. A loop asks only as many
// workers as it has work to share: waking a thread costs more than a small task, and most of a
// frame's loops have only a few.
//
// A frame runs its loops a few dozen microseconds apart, and a sleeping thread takes about as
// long to wake. So a worker that has finished a loop watches for the next one for a moment before
// it sleeps, and the caller watches its helpers finish before it sleeps on them: back-to-back
// loops then cost no wake-up at all, and a game between frames still sleeps.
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

    // The rows a parallel loop needs for each worker it asks to help; a loop of fewer rows stays
    // on the calling thread. The game's loop bodies take a few nanoseconds, less than it costs to
    // hand their records' cache lines to another core and back, so the default keeps crowds of
    // a few thousand on one thread.
    static constexpr std::size_t kDefaultRowsPerHelper = 16384;
    std::size_t RowsPerHelper() const { return m_rowsPerHelper; }
    void SetRowsPerHelper(std::size_t rows) { m_rowsPerHelper = rows > 0 ? rows : 1; }

    // Runs task(i) for every i in [0, count), spread over the caller and at most maxHelpers
    // workers, and returns when all are done. If tasks throw, the exception of the lowest task
    // index is rethrown, so a failing loop reports the same error however the threads were timed.
    void Run(std::size_t count, LoopBody task, std::size_t maxHelpers = SIZE_MAX);

private:
    void Start(std::size_t workerCount);
    void Stop();
    void WorkerLoop(std::size_t slot);
    // Takes the next task of the loop of that generation, if that loop still has one.
    bool Claim(std::uint64_t generation, std::size_t count, std::size_t& index);
    void Drain(const LoopBody& task, std::size_t count, std::uint64_t generation);
    // A loop that no worker helps with, run in task order on the calling thread: nothing to
    // publish, no one to wake or wait for, as most of a frame's loops are.
    void RunHere(std::size_t count, const LoopBody& task);

    struct Worker {
        std::thread thread;
        std::condition_variable wake;
        // The loop this worker is asked to help with; it watches, then sleeps, until that changes.
        // Written under the mutex, read also without it while watching.
        std::atomic<std::uint64_t> assigned{0};
    };

    std::vector<std::unique_ptr<Worker>> m_workers;
    std::size_t m_rowsPerHelper = kDefaultRowsPerHelper;
    std::mutex m_mutex;
    std::condition_variable m_done;
    std::uint64_t m_generation = 0;
    std::atomic<bool> m_stop{false};
    const LoopBody* m_task = nullptr;
    std::size_t m_count = 0;
    // The loop's generation (high bits) and its next unclaimed task (low bits), in one word so
    // that a worker that arrives late for one loop never takes a task of the next.
    static constexpr unsigned kIndexBits = 32;
    static constexpr std::uint64_t kIndexMask = (std::uint64_t{1} << kIndexBits) - 1;
    static constexpr std::uint64_t kGenerationMask = kIndexMask;
    std::atomic<std::uint64_t> m_claim{0};
    std::atomic<std::size_t> m_completed{0};
    std::atomic<bool> m_running{false};

    std::mutex m_errorMutex;
    std::exception_ptr m_error;
    std::size_t m_errorTask = 0;
};

} // namespace engine::ecs
