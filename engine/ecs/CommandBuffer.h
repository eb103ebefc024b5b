#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ecs/Archetype.h"
#include "engine/ecs/ComponentType.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/WriteOrder.h"

namespace engine::ecs {

class World;

// Structural changes and value changes recorded now and made later, when the buffer is played
// back. Recording is allowed while queries run, also from parallel loops (from the world's
// thread and its workers); playback applies the commands in the order a serial run would have
// recorded them.
//
// Create returns a stand-in entity (negative Index) that later commands of the same buffer may
// use; it becomes a real entity at playback. At playback a command whose entity no longer exists
// is dropped, adding a component the entity already has overwrites its value, removing one it
// lacks does nothing, and setting one it lacks fails with a WorldError. The buffer is empty
// after playback, also when playback failed part-way.
class CommandBuffer {
public:
    CommandBuffer();
    CommandBuffer(const CommandBuffer&) = delete;
    CommandBuffer& operator=(const CommandBuffer&) = delete;

    Entity Create();
    Entity Create(Archetype& archetype);
    void Destroy(Entity entity);

    template <Component T>
    void Add(Entity entity, const T& value = {}) {
        if constexpr (TagComponent<T>) {
            Record(Op::Add, ComponentIdOf<T>(), entity, nullptr, nullptr, 0);
        } else {
            Record(Op::Add, ComponentIdOf<T>(), entity, nullptr, &value, sizeof(T));
        }
    }

    template <Component T>
    void Remove(Entity entity) {
        Record(Op::Remove, ComponentIdOf<T>(), entity, nullptr, nullptr, 0);
    }

    template <DataComponent T>
    void Set(Entity entity, const T& value) {
        Record(Op::Set, ComponentIdOf<T>(), entity, nullptr, &value, sizeof(T));
    }

    bool IsEmpty() const;
    void Playback(World& world);

private:
    enum class Op : std::uint8_t { Create, Destroy, Add, Remove, Set };
    static constexpr std::uint32_t kNoValue = UINT32_MAX;

    // 32 bytes with its key: a frame's buffers carry thousands of these. The payload is packed
    // into one word, not a union of smaller fields, so that writing a command is a few whole
    // stores the processor can forward.
    struct Command {
        Entity entity;
        // Create: the archetype's address (0 for the empty archetype). Otherwise the component in
        // the low half and the offset of its value in the segment's values (or kNoValue) above it.
        std::uint64_t payload;
        Op op;

        Archetype* TargetArchetype() const { return reinterpret_cast<Archetype*>(static_cast<std::uintptr_t>(payload)); }
        ComponentId Component() const { return static_cast<ComponentId>(payload); }
        std::uint32_t ValueOffset() const { return static_cast<std::uint32_t>(payload >> 32); }
    };
    struct Entry {
        std::uint64_t key;
        Command command;
    };
    static_assert(sizeof(Entry) == 32);
    // One per recording thread, each on its own cache line.
    struct alignas(64) Segment {
        std::vector<Entry> entries;
        std::vector<std::byte> values;
    };
    using Segments = std::array<Segment, detail::kMaxWriters>;

    Entity RecordCreate(Archetype* archetype);
    void Record(Op op, ComponentId component, Entity entity, Archetype* archetype,
                const void* value, std::size_t size);

    std::unique_ptr<Segments> m_segments;
    detail::FilledSlots m_filled;
    // The segments of the last playback, emptied but keeping their storage: buffers are played
    // back every frame, and commands recorded during playback need segments of their own.
    std::unique_ptr<Segments> m_spare;
    std::atomic<std::int32_t> m_created{0};
};

} // namespace engine::ecs
