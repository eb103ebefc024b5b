#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

// Writes made from parallel loops (to write queues and command buffers) must come out in the
// order a serial run would have made them, whatever the thread timing. Every write carries a
// key: outside parallel loops the next tick of a process-wide clock, inside a parallel loop the
// loop's reserved base plus the visited entity's position in the loop's enumeration order. Each
// thread appends to its own segment, whose keys therefore only grow; reading merges the
// segments by key.
namespace engine::ecs::detail {

// The most threads that may take part in parallel loops, the caller included.
inline constexpr std::size_t kMaxWriters = 64;

inline std::atomic<std::uint64_t> g_writeClock{0};
// 0 for the thread that runs the world, 1.. for the workers of a job system.
inline thread_local std::size_t t_writerSlot = 0;
inline thread_local bool t_inParallelLoop = false;
inline thread_local std::uint64_t t_loopKey = 0;

inline std::uint64_t ReserveWriteKeys(std::uint64_t count) {
    return g_writeClock.fetch_add(count, std::memory_order_relaxed);
}

inline std::uint64_t NextWriteKey() {
    return t_inParallelLoop ? t_loopKey : ReserveWriteKeys(1);
}

// Calls visit(segment, entry) for every entry of every segment in ascending key order. Equal
// keys come from one entity's visit, so they sit in one segment in the order they were written.
template <class Segment, class Visit>
void VisitInKeyOrder(std::array<Segment, kMaxWriters>& segments, Visit&& visit) {
    std::vector<Segment*> filled;
    for (Segment& segment : segments) {
        if (!segment.entries.empty()) {
            filled.push_back(&segment);
        }
    }
    if (filled.size() == 1) {
        for (auto& entry : filled.front()->entries) {
            visit(*filled.front(), entry);
        }
        return;
    }
    std::vector<std::size_t> cursor(filled.size(), 0);
    for (;;) {
        Segment* best = nullptr;
        std::size_t bestIndex = 0;
        for (std::size_t i = 0; i < filled.size(); ++i) {
            const auto& entries = filled[i]->entries;
            if (cursor[i] < entries.size() &&
                (!best || entries[cursor[i]].key < best->entries[cursor[bestIndex]].key)) {
                best = filled[i];
                bestIndex = i;
            }
        }
        if (!best) {
            return;
        }
        visit(*best, best->entries[cursor[bestIndex]++]);
    }
}

} // namespace engine::ecs::detail
