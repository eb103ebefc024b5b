#include "engine/ecs/CommandBuffer.h"

#include <string>
#include <utility>

#include "engine/ecs/Errors.h"
#include "engine/ecs/World.h"

namespace engine::ecs {

CommandBuffer::CommandBuffer() : m_segments(std::make_unique<Segments>()) {}

Entity CommandBuffer::Create() { return RecordCreate(nullptr); }

Entity CommandBuffer::Create(Archetype& archetype) { return RecordCreate(&archetype); }

Entity CommandBuffer::RecordCreate(Archetype* archetype) {
    const Entity standIn{-(m_created.fetch_add(1, std::memory_order_relaxed) + 1), 0};
    Record(Op::Create, 0, standIn, archetype, nullptr, 0);
    return standIn;
}

void CommandBuffer::Destroy(Entity entity) { Record(Op::Destroy, 0, entity, nullptr, nullptr, 0); }

void CommandBuffer::Record(Op op, ComponentId component, Entity entity, Archetype* archetype,
                           const void* value, std::size_t size) {
    const std::size_t slot = detail::t_writerSlot;
    Segment& segment = (*m_segments)[slot];
    // Marked on the first entry only; Playback visits and clears just the marked slots.
    if (segment.entries.empty()) {
        m_filled.Mark(slot);
    }
    std::uint64_t payload;
    if (op == Op::Create) {
        payload = reinterpret_cast<std::uintptr_t>(archetype);
    } else {
        std::uint32_t offset = kNoValue;
        if (value) {
            // An offset rather than a pointer, because the byte array may move as it grows.
            offset = static_cast<std::uint32_t>(segment.values.size());
            const auto* bytes = static_cast<const std::byte*>(value);
            segment.values.insert(segment.values.end(), bytes, bytes + size);
        }
        // The component goes in the low half and the offset in the high half: component 7 with its
        // value at byte 24 is 7 | (24 << 32).
        payload = component | (std::uint64_t{offset} << 32);
    }
    const Command command{entity, payload, op};
    segment.entries.push_back({detail::NextWriteKey(), command});
}

bool CommandBuffer::IsEmpty() const { return m_filled.IsEmpty(); }

void CommandBuffer::Playback(World& world) {
    if (IsEmpty()) {
        return;
    }
    // Fresh segments go in before any command runs, so commands recorded during playback wait for
    // the next one.
    std::unique_ptr<Segments> segments =
        std::exchange(m_segments, m_spare != nullptr ? std::move(m_spare) : std::make_unique<Segments>());
    const std::uint64_t filled = m_filled.Take();
    std::vector<Entity> created(static_cast<std::size_t>(m_created.exchange(0)));
    Storage& storage = world.GetStorage();

    const auto resolve = [&](Entity entity) {
        if (entity.Index >= 0) {
            return entity;
        }
        // Index -1 becomes place 0 and -3 becomes place 2; a place beyond this buffer's creations
        // cannot be its own.
        const auto standIn = static_cast<std::size_t>(-(entity.Index + 1));
        if (standIn >= created.size()) {
            throw WorldError("entity " + storage.Describe(entity) +
                             " was made by a different command buffer");
        }
        return created[standIn];
    };

    detail::VisitInKeyOrder(*segments, filled, [&](Segment& segment, Entry& entry) {
        const Command& command = entry.command;
        if (command.op == Op::Create) {
            Archetype* archetype = command.TargetArchetype();
            created[static_cast<std::size_t>(-(command.entity.Index + 1))] =
                storage.Create(archetype ? *archetype : storage.EmptyArchetype());
            return;
        }
        const Entity entity = resolve(command.entity);
        if (!storage.Exists(entity)) {
            return;  // it went away before playback, and with it what the command would change
        }
        const auto value = [&]() -> const void* {
            return command.ValueOffset() == kNoValue ? nullptr : segment.values.data() + command.ValueOffset();
        };
        switch (command.op) {
        case Op::Destroy:
            storage.DestroyExisting(entity);
            break;
        case Op::Add:
            storage.Add(entity, command.Component(), value());
            break;
        case Op::Remove:
            storage.Remove(entity, command.Component());
            break;
        case Op::Set:
            storage.Set(entity, command.Component(), value());
            break;
        case Op::Create:
            break;
        }
    });
    // Clearing keeps the vectors' memory, which the spare brings to a later recording. If a
    // command throws, this is not reached: the segments are freed and the remaining commands are
    // dropped.
    detail::ForEachFilled(*segments, filled, [](Segment& segment) {
        segment.entries.clear();
        segment.values.clear();
    });
    m_spare = std::move(segments);
}

} // namespace engine::ecs
