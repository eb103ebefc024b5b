#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ecs/WriteOrder.h"

namespace engine::ecs {

// A queue that the per-entity loops of a system append to, also from worker threads, and that
// the system drains on the main thread. Draining yields the elements in the order a serial run
// of the same loops would have appended them, so results never depend on thread timing.
// Appending is safe from the world's thread and its workers; draining only from the world's
// thread while no parallel loop runs.
template <class T>
class WriteQueue {
public:
    WriteQueue() : m_segments(std::make_unique<std::array<Segment, detail::kMaxWriters>>()) {}

    void Enqueue(T value) { Emplace(std::move(value)); }

    // Builds the element in the queue from its fields, with no copy on the way: a loop that
    // appends for most of its rows would otherwise spend more on moving records than on its work.
    template <class... Args>
    void Emplace(Args&&... args) {
        const std::size_t slot = detail::t_writerSlot;
        Segment& segment = (*m_segments)[slot];
        if (segment.entries.empty()) {
            m_filled.Mark(slot);
        }
        segment.entries.emplace_back(detail::NextWriteKey(), std::forward<Args>(args)...);
    }

    std::size_t Size() const {
        std::size_t size = 0;
        detail::ForEachFilled(*m_segments, m_filled.Bits(),
                              [&](const Segment& segment) { size += segment.entries.size(); });
        return size;
    }
    bool IsEmpty() const { return m_filled.IsEmpty(); }

    // Calls visit(value) for every element in order and empties the queue.
    template <class Visit>
    void Drain(Visit&& visit) {
        detail::VisitInKeyOrder(*m_segments, m_filled.Bits(),
                                [&](Segment&, Entry& entry) { visit(std::move(entry.value)); });
        Clear();
    }

    std::vector<T> Drain() {
        std::vector<T> values;
        values.reserve(Size());
        Drain([&](T&& value) { values.push_back(std::move(value)); });
        return values;
    }

    void Clear() {
        detail::ForEachFilled(*m_segments, m_filled.Take(), [](Segment& segment) { segment.entries.clear(); });
    }

private:
    struct Entry {
        template <class... Args>
        explicit Entry(std::uint64_t writeKey, Args&&... args) : key(writeKey), value{std::forward<Args>(args)...} {}

        std::uint64_t key;
        T value;
    };
    // Each thread's segment on its own cache line, so appends do not fight over one.
    struct alignas(64) Segment {
        std::vector<Entry> entries;
    };

    std::unique_ptr<std::array<Segment, detail::kMaxWriters>> m_segments;
    detail::FilledSlots m_filled;
};

} // namespace engine::ecs
