#include "engine/ecs/JobSystem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/ecs/Errors.h"
#include "engine/ecs/WriteOrder.h"

namespace engine::ecs {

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
    for (;;) {
        const LoopBody* task;
        std::size_t count;
        {
            std::unique_lock lock(m_mutex);
            self.wake.wait(lock, [&] { return m_stop || self.assigned != seen; });
            if (m_stop) {
                return;
            }
            seen = self.assigned;
            task = m_task;
            count = m_count;
        }
        Drain(*task, count);
        {
            const std::lock_guard lock(m_mutex);
            if (++m_finished == m_helpers) {
                m_done.notify_one();
            }
        }
    }
}

void JobSystem::Drain(const LoopBody& task, std::size_t count) {
    const bool wasInLoop = detail::t_inParallelLoop;
    detail::t_inParallelLoop = true;
    for (std::size_t i = m_next.fetch_add(1); i < count; i = m_next.fetch_add(1)) {
        try {
            task(i);
        } catch (...) {
            const std::lock_guard lock(m_errorMutex);
            if (!m_error || i < m_errorTask) {
                m_error = std::current_exception();
                m_errorTask = i;
            }
        }
    }
    detail::t_inParallelLoop = wasInLoop;
}

void JobSystem::Run(std::size_t count, LoopBody task, std::size_t maxHelpers) {
    if (m_running.exchange(true)) {
        throw WorldError("parallel loops cannot be nested");
    }
    struct Reset {
        std::atomic<bool>& running;
        ~Reset() { running = false; }
    } reset{m_running};

    m_error = nullptr;
    m_next = 0;
    // The caller takes a share too, so count - 1 helpers at most.
    const std::size_t helpers = count <= 1 ? 0 : std::min({count - 1, m_workers.size(), maxHelpers});
    if (helpers == 0) {
        Drain(task, count);
    } else {
        {
            const std::lock_guard lock(m_mutex);
            m_task = &task;
            m_count = count;
            m_finished = 0;
            m_helpers = helpers;
            ++m_generation;
            for (std::size_t i = 0; i < helpers; ++i) {
                m_workers[i]->assigned = m_generation;
            }
        }
        for (std::size_t i = 0; i < helpers; ++i) {
            m_workers[i]->wake.notify_one();
        }
        Drain(task, count);
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [&] { return m_finished == m_helpers; });
        m_task = nullptr;
    }
    if (m_error) {
        std::rethrow_exception(std::exchange(m_error, nullptr));
    }
}

} // namespace engine::ecs
