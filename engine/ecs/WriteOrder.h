#pragma once
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

// Writes made from parallel loops (to write queues and command buffers) must come out in the
// order a serial run would have made them, whatever the thread timing. Every write carries a
// key: outside parallel loops the next tick of the writing thread's clock, inside a parallel loop
// the loop's base, reserved from the clock of the thread that runs the loop, plus the visited
// entity's position in the loop's enumeration order. Each thread appends to its own segment,
// whose keys therefore only grow; reading merges the segments by key.
//
// Only a world's own thread writes outside its loops, so its clock is enough to order what its
// buffers hold, and a write costs no atomic operation. A world is driven from one thread; one
// handed to another thread has its buffers played back and its queues drained first.
namespace engine::ecs::detail {

// The most threads that may take part in parallel loops, the caller included.
inline constexpr std::size_t kMaxWriters = 64;

inline thread_local std::uint64_t t_writeClock = 0;
// 0 for the thread that runs the world, 1.. for the workers of a job system.
inline thread_local std::size_t t_writerSlot = 0;
inline thread_local bool t_inParallelLoop = false;
inline thread_local std::uint64_t t_loopKey = 0;

inline std::uint64_t ReserveWriteKeys(std::uint64_t count) {
    const std::uint64_t first = t_writeClock;
    t_writeClock += count;
    return first;
}

inline std::uint64_t NextWriteKey() {
    return t_inParallelLoop ? t_loopKey : ReserveWriteKeys(1);
}

// The writer slots whose segments of one buffer hold entries, one bit per slot, so that reading
// and clearing the buffer pass over those segments alone: most loops run on one thread, and a
// frame reads and clears dozens of buffers. A thread marks its slot as it writes the first entry
// into its empty segment, so marks are rare and never fight over the line.
class FilledSlots {
public:
    static_assert(kMaxWriters <= 64, "one bit per writer slot");

    void Mark(std::size_t slot) { m_bits.fetch_or(std::uint64_t{1} << slot, std::memory_order_relaxed); }
    bool IsEmpty() const { return Bits() == 0; }
    std::uint64_t Bits() const { return m_bits.load(std::memory_order_relaxed); }
    // Returns the marks and forgets them, for a buffer whose segments are being emptied.
    std::uint64_t Take() { return m_bits.exchange(0, std::memory_order_relaxed); }

private:
    std::atomic<std::uint64_t> m_bits{0};
};

// Calls visit(segment) for every segment whose slot is set in filled, in slot order.
template <class Segments, class Visit>
void ForEachFilled(Segments& segments, std::uint64_t filled, Visit&& visit) {
    for (; filled != 0; filled &= filled - 1) {
        visit(segments[static_cast<std::size_t>(std::countr_zero(filled))]);
    }
}

// Calls visit(segment, entry) for every entry of the filled segments in ascending key order.
// Equal keys come from one entity's visit, so they sit in one segment in the order they were
// written.
template <class Segment, class Visit>
void VisitInKeyOrder(std::array<Segment, kMaxWriters>& segments, std::uint64_t filled, Visit&& visit) {
    if (std::has_single_bit(filled)) {
        Segment& only = segments[static_cast<std::size_t>(std::countr_zero(filled))];
        for (auto& entry : only.entries) {
            visit(only, entry);
        }
        return;
    }
    std::vector<Segment*> sources;
    ForEachFilled(segments, filled, [&](Segment& segment) { sources.push_back(&segment); });
    std::vector<std::size_t> cursor(sources.size(), 0);
    // A parallel loop hands out its rows in runs of a task each, so a segment holds long runs of
    // consecutive keys: the segment with the lowest next key gives every entry below the next key
    // of the others before the segments are compared again.
    for (;;) {
        std::size_t best = sources.size();
        std::uint64_t bestKey = 0;
        std::uint64_t runEnd = UINT64_MAX;
        for (std::size_t i = 0; i < sources.size(); ++i) {
            const auto& entries = sources[i]->entries;
            if (cursor[i] == entries.size()) {
                continue;
            }
            const std::uint64_t key = entries[cursor[i]].key;
            if (best == sources.size() || key < bestKey) {
                if (best != sources.size()) {
                    runEnd = bestKey;
                }
                best = i;
                bestKey = key;
            } else if (key < runEnd) {
                runEnd = key;
            }
        }
        if (best == sources.size()) {
            return;
        }
        Segment& segment = *sources[best];
        std::size_t& at = cursor[best];
        // Equal keys stay together: they come from one entity's visit, in one segment.
        do {
            visit(segment, segment.entries[at++]);
        } while (at < segment.entries.size() && segment.entries[at].key < runEnd);
    }
}

} // namespace engine::ecs::detail
