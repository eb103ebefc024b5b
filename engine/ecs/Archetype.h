#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/ecs/ComponentType.h"
#include "engine/ecs/Entity.h"

namespace engine::ecs {

// The storage of every entity with exactly one set of component types (and, for shared
// components, one value each). Each data component has its own contiguous array, so a loop
// over a component reads memory in order. Rows are dense: removing a row moves the last row
// into its place.
class Archetype {
public:
    Archetype(std::vector<ComponentId> types, std::vector<std::uint32_t> sharedValues,
              std::uint32_t order);
    ~Archetype();
    Archetype(const Archetype&) = delete;
    Archetype& operator=(const Archetype&) = delete;

    // Sorted; includes tags and shared component ids.
    const std::vector<ComponentId>& Types() const { return m_types; }
    bool Has(ComponentId id) const { return SlotOf(id) != kAbsent; }
    // Whether a data component of that type has its array here (empty until the first row).
    bool HasColumn(ComponentId id) const { return SlotOf(id) >= 0; }
    std::size_t Size() const { return m_size; }
    bool IsDisabled() const { return m_disabled; }
    // Position in the world's creation order of archetypes.
    std::uint32_t Order() const { return m_order; }

    // The value index of a shared component, or -1 when the archetype does not have it.
    std::int64_t SharedValue(ComponentId id) const {
        for (std::size_t i = 0; i < m_sharedIds.size(); ++i) {
            if (m_sharedIds[i] == id) {
                return m_sharedValues[i];
            }
        }
        return -1;
    }
    const std::vector<std::uint32_t>& SharedValues() const { return m_sharedValues; }

    const Entity* Entities() const { return m_entities; }
    // The array of a data component, or nullptr when the archetype has no such column.
    void* Column(ComponentId id) const {
        const ColumnData* column = FindColumn(id);
        return column ? column->data : nullptr;
    }
    void* At(ComponentId id, std::uint32_t row) const {
        const ColumnData* column = FindColumn(id);
        return column ? column->data + std::size_t{row} * column->size : nullptr;
    }
    // Copies a value into a row's record; false when the archetype has no such column.
    bool Write(ComponentId id, std::uint32_t row, const void* value);

    // Appends a row whose data components hold their default values.
    std::uint32_t Append(Entity entity);
    // Appends a row per entity, each column holding its value in `values` or else its default.
    void AppendMany(const Entity* entities, std::size_t count, std::span<const ComponentValue> values);
    // Appends a row copied from another archetype's row; columns the source lacks get defaults.
    std::uint32_t AppendFrom(Entity entity, const Archetype& source, std::uint32_t sourceRow);
    // Removes a row by moving the last row into it; returns the moved entity, or the null entity
    // when the removed row was the last.
    Entity Remove(std::uint32_t row);

    Archetype* FindEdge(std::uint64_t key) const;
    void SetEdge(std::uint64_t key, Archetype* target) { m_edges[key] = target; }

private:
    struct ColumnData {
        ComponentId id;
        std::uint32_t size;
        const std::byte* defaultValue;
        std::byte* data;
    };

    void Reserve(std::size_t rows);
    const ColumnData* FindColumn(ComponentId id) const {
        const std::int32_t slot = SlotOf(id);
        return slot >= 0 ? &m_columns[static_cast<std::size_t>(slot)] : nullptr;
    }
    // Where a type lives: its column's index, kNoColumn for tags and shared components, or
    // kAbsent. Entity lookups ask this for every read, so it is one index into a table.
    static constexpr std::int32_t kNoColumn = -1;
    static constexpr std::int32_t kAbsent = -2;
    std::int32_t SlotOf(ComponentId id) const { return id < m_slots.size() ? m_slots[id] : kAbsent; }

    std::vector<ComponentId> m_types;
    std::vector<std::uint32_t> m_sharedValues;  // parallel to the shared ids in m_types
    std::vector<ComponentId> m_sharedIds;
    std::vector<ColumnData> m_columns;
    std::vector<std::int32_t> m_slots;  // by component id
    // Arrays grow with realloc: large blocks are remapped rather than copied and touched again,
    // which keeps creating many entities cheap.
    Entity* m_entities = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
    std::uint32_t m_order;
    bool m_disabled = false;
    std::unordered_map<std::uint64_t, Archetype*> m_edges;
};

} // namespace engine::ecs
