#include "engine/ecs/JobSystem.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

#include "engine/ecs/Errors.h"
#include "engine/ecs/WriteOrder.h"

namespace engine::ecs {
namespace {

// How long a thread watches for what it waits on before it sleeps: longer than the gap between
// two loops of a frame, far shorter than the gap between two frames.
constexpr auto kWatchTime = std::chrono::microseconds(50);

// Tells the core that this thread is only waiting, so its neighbour runs faster meanwhile.
inline void Relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

// True as soon as done() holds, false if it still does not after kWatchTime.
template <class Done>
bool Watch(Done done) {
    const auto until = std::chrono::steady_clock::now() + kWatchTime;
    for (;;) {
        for (int i = 0; i < 64; ++i) {
            if (done()) {
                return true;
            }
            Relax();
        }
        if (std::chrono::steady_clock::now() >= until) {
            return false;
        }
    }
}

} // namespace

JobSystem::JobSystem(std::size_t workerCount) { SetWorkerCount(workerCount); }

JobSystem::~JobSystem() { Stop(); }

std::size_t JobSystem::DefaultWorkerCount() {
#ifdef __EMSCRIPTEN__
    return 1;
#else
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, detail::kMaxWriters);
#endif
}

void JobSystem::SetWorkerCount(std::size_t count) {
    if (count == 0 || count > detail::kMaxWriters) {
        throw WorldError("worker count must be between 1 and " +
                         std::to_string(detail::kMaxWriters) + ", not " + std::to_string(count));
    }
    if (m_running) {
        throw WorldError("cannot change the worker count while a parallel loop runs");
    }
#ifdef __EMSCRIPTEN__
    // The web build runs without threads: every loop stays on the calling thread.
    count = 1;
#endif
    Stop();
    Start(count);
}

void JobSystem::Start(std::size_t workerCount) {
    for (std::size_t slot = 1; slot < workerCount; ++slot) {
        m_workers.push_back(std::make_unique<Worker>());
    }
    // Started once every worker exists, so none reads the list while it still grows.
    for (std::size_t slot = 1; slot < workerCount; ++slot) {
        m_workers[slot - 1]->thread = std::thread([this, slot] { WorkerLoop(slot); });
    }
}

void JobSystem::Stop() {
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    for (auto& worker : m_workers) {
        worker->wake.notify_one();
    }
    for (auto& worker : m_workers) {
        worker->thread.join();
    }
    m_workers.clear();
    m_stop = false;
}

void JobSystem::WorkerLoop(std::size_t slot) {
    detail::t_writerSlot = slot;
    Worker& self = *m_workers[slot - 1];
    std::uint64_t seen = 0;
    const auto called = [&] {
        return m_stop.load(std::memory_order_relaxed) || self.assigned.load(std::memory_order_acquire) != seen;
    };
    for (;;) {
        if (!Watch(called)) {
            std::unique_lock lock(m_mutex);
            self.wake.wait(lock, called);
        }
        const LoopBody* task;
        std::size_t count;
        std::uint64_t generation;
        {
            const std::lock_guard lock(m_mutex);
            if (m_stop) {
                return;
            }
            seen = self.assigned;
            task = m_task;
            count = m_count;
            generation = m_generation;
        }
        // A worker that woke after its loop had ended finds no task, or the next loop's.
        if (task != nullptr) {
            Drain(*task, count, generation);
        }
    }
}

bool JobSystem::Claim(std::uint64_t generation, std::size_t count, std::size_t& index) {
    const std::uint64_t mark = generation << kIndexBits;
    std::uint64_t claim = m_claim.load(std::memory_order_acquire);
    do {
        if ((claim & ~kIndexMask) != mark || (claim & kIndexMask) >= count) {
            return false;
        }
    } while (!m_claim.compare_exchange_weak(claim, claim + 1, std::memory_order_acq_rel));
    index = static_cast<std::size_t>(claim & kIndexMask);
    return true;
}

void JobSystem::Drain(const LoopBody& task, std::size_t count, std::uint64_t generation) {
    const bool wasInLoop = detail::t_inParallelLoop;
    detail::t_inParallelLoop = true;
    for (std::size_t i = 0; Claim(generation, count, i);) {
        try {
            task(i);
        } catch (...) {
            const std::lock_guard lock(m_errorMutex);
            if (!m_error || i < m_errorTask) {
                m_error = std::current_exception();
                m_errorTask = i;
            }
        }
        if (m_completed.fetch_add(1, std::memory_order_acq_rel) + 1 == count) {
            // Under the mutex, so the caller cannot miss it between its check and its sleep.
            const std::lock_guard lock(m_mutex);
            m_done.notify_one();
        }
    }
    detail::t_inParallelLoop = wasInLoop;
}

void JobSystem::RunHere(std::size_t count, const LoopBody& task) {
    const bool wasInLoop = detail::t_inParallelLoop;
    detail::t_inParallelLoop = true;
    std::exception_ptr error;
    for (std::size_t i = 0; i < count; ++i) {
        try {
            task(i);
        } catch (...) {
            if (!error) {
                error = std::current_exception();
            }
        }
    }
    detail::t_inParallelLoop = wasInLoop;
    if (error) {
        std::rethrow_exception(error);
    }
}

void JobSystem::Run(std::size_t count, LoopBody task, std::size_t maxHelpers) {
    if (m_running.exchange(true)) {
        throw WorldError("parallel loops cannot be nested");
    }
    struct Reset {
        std::atomic<bool>& running;
        ~Reset() { running = false; }
    } reset{m_running};
    if (count > kIndexMask) {
        throw WorldError("a parallel loop has at most " + std::to_string(kIndexMask) + " tasks, not " +
                         std::to_string(count));
    }

    // The caller takes a share too, so count - 1 helpers at most.
    const std::size_t helpers = count <= 1 ? 0 : std::min({count - 1, m_workers.size(), maxHelpers});
    if (helpers == 0) {
        RunHere(count, task);
        return;
    }
    m_error = nullptr;
    m_completed.store(0, std::memory_order_relaxed);
    std::uint64_t generation;
    {
        const std::lock_guard lock(m_mutex);
        generation = ++m_generation & kGenerationMask;
        m_claim.store(generation << kIndexBits, std::memory_order_release);
        m_task = &task;
        m_count = count;
        for (std::size_t i = 0; i < helpers; ++i) {
            m_workers[i]->assigned.store(m_generation, std::memory_order_release);
        }
    }
    for (std::size_t i = 0; i < helpers; ++i) {
        m_workers[i]->wake.notify_one();
    }
    Drain(task, count, generation);
    // Only tasks that a helper has claimed are waited for: a helper still asleep is not.
    const auto done = [&] { return m_completed.load(std::memory_order_acquire) == count; };
    if (!Watch(done)) {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, done);
    }
    {
        const std::lock_guard lock(m_mutex);
        m_task = nullptr;
    }
    if (m_error) {
        std::rethrow_exception(std::exchange(m_error, nullptr));
    }
}

} // namespace engine::ecs
