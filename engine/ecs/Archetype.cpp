/*
 * Stores entities as rows across parallel arrays, one per data component and one for the entities
 * themselves, with the same row index meaning the same entity in each. The constructor fixes the
 * columns for good; appending grows all arrays together through Reserve, fills the new rows and
 * only then raises m_size. Records are copied as raw bytes and no constructors or destructors run,
 * so components must be plain data. Growth may move the arrays, so pointers from Column, At and
 * Entities do not last beyond it.
 */
#include "engine/ecs/Archetype.h"

#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <new>

namespace engine::ecs {
namespace {

// Records are small; copying the common sizes with a fixed-size memcpy lets the compiler turn
// each into a few moves instead of a library call per component per row.
inline void CopyRecord(std::byte* to, const void* from, std::size_t size) {
    switch (size) {
    case 4: std::memcpy(to, from, 4); break;
    case 8: std::memcpy(to, from, 8); break;
    case 12: std::memcpy(to, from, 12); break;
    case 16: std::memcpy(to, from, 16); break;
    default: std::memcpy(to, from, size); break;
    }
}

// One value into many records: the size is fixed per case, so each copy becomes a few stores.
template <std::size_t Size>
void FillFixed(std::byte* to, const void* value, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        std::memcpy(to + i * Size, value, Size);
    }
}

void FillRecords(std::byte* to, const void* value, std::size_t size, std::size_t count) {
    switch (size) {
    case 4: FillFixed<4>(to, value, count); break;
    case 8: FillFixed<8>(to, value, count); break;
    case 12: FillFixed<12>(to, value, count); break;
    case 16: FillFixed<16>(to, value, count); break;
    default:
        for (std::size_t i = 0; i < count; ++i) {
            std::memcpy(to + i * size, value, size);
        }
        break;
    }
}

// A null pointer makes realloc allocate afresh, so the first growth needs no case of its own. On
// failure the old block survives, and the throw comes before the caller's pointer is overwritten.
template <class T>
T* Reallocate(T* data, std::size_t bytes) {
    void* grown = std::realloc(data, bytes);
    if (!grown) {
        throw std::bad_alloc();
    }
    return static_cast<T*>(grown);
}

} // namespace


Archetype::Archetype(std::vector<ComponentId> types, std::vector<std::uint32_t> sharedValues,
                     std::uint32_t order)
    : m_types(std::move(types)), m_sharedValues(std::move(sharedValues)), m_order(order) {
    // Relies on the types being sorted: the last id is the highest and sets the table's length.
    // Types {2, 5} give 6 slots, of which 0, 1, 3 and 4 stay absent.
    m_slots.assign(m_types.empty() ? 0 : m_types.back() + 1, kAbsent);
    for (const ComponentId id : m_types) {
        const ComponentInfo& info = GetComponentInfo(id);
        // Tags and shared components keep this mark, so Has is true for them while HasColumn is
        // false.
        m_slots[id] = kNoColumn;
        if (info.shared) {
            m_sharedIds.push_back(id);
        } else if (info.size > 0) {
            m_slots[id] = static_cast<std::int32_t>(m_columns.size());
            // The default value is borrowed, not copied, so the component's info must stay in
            // place as long as the archetype.
            m_columns.push_back({id, info.size, info.defaultValue.data(), nullptr});
        }
    }
    m_disabled = Has(ComponentIdOf<Disabled>());
}

Archetype::~Archetype() {
    for (ColumnData& column : m_columns) {
        std::free(column.data);
    }
    std::free(m_entities);
}

bool Archetype::Write(ComponentId id, std::uint32_t row, const void* value) {
    // Only the column is checked; the row must be below Size, and the value must hold as many
    // bytes as the column's records.
    const ColumnData* column = FindColumn(id);
    if (!column) {
        return false;
    }
    CopyRecord(column->data + std::size_t{row} * column->size, value, column->size);
    return true;
}


void Archetype::Reserve(std::size_t rows) {
    if (rows <= m_capacity) {
        return;
    }
    // At least doubles, so repeated appends seldom reallocate: from a capacity of 64, a request
    // for 200 rows goes through 128 to 256.
    std::size_t capacity = std::max<std::size_t>(64, m_capacity * 2);
    while (capacity < rows) {
        capacity *= 2;
    }
    for (ColumnData& column : m_columns) {
        column.data = Reallocate(column.data, capacity * column.size);
    }
    m_entities = Reallocate(m_entities, capacity * sizeof(Entity));
    // Set last: if an allocation above throws, the capacity still tells what every array can
    // surely hold.
    m_capacity = capacity;
}

void Archetype::AppendMany(const Entity* entities, std::size_t count, std::span<const ComponentValue> values) {
    Reserve(m_size + count);
    for (ColumnData& column : m_columns) {
        const void* value = column.defaultValue;
        // If an id is given twice the later value wins, and ids without a column here are ignored.
        for (const ComponentValue& given : values) {
            value = given.id == column.id ? given.value : value;
        }
        FillRecords(column.data + m_size * column.size, value, column.size, count);
    }
    std::memcpy(m_entities + m_size, entities, count * sizeof(Entity));
    m_size += count;
}

std::uint32_t Archetype::Append(Entity entity) {
    if (m_size == m_capacity) {
        Reserve(m_size + 1);
    }
    for (ColumnData& column : m_columns) {
        CopyRecord(column.data + m_size * column.size, column.defaultValue, column.size);
    }
    m_entities[m_size] = entity;
    // The new row's index is the size before the append: with 5 rows it returns 5 and leaves 6.
    return static_cast<std::uint32_t>(m_size++);
}

std::uint32_t Archetype::AppendFrom(Entity entity, const Archetype& source,
                                    std::uint32_t sourceRow) {
    if (m_size == m_capacity) {
        Reserve(m_size + 1);
    }
    // Columns are matched by id, since the same component may sit at another index in the source.
    // Components missing here are dropped, and the source row stays until it is removed there.
    for (ColumnData& column : m_columns) {
        const void* from = source.At(column.id, sourceRow);
        CopyRecord(column.data + m_size * column.size, from ? from : column.defaultValue,
                   column.size);
    }
    m_entities[m_size] = entity;
    return static_cast<std::uint32_t>(m_size++);
}

// Needs at least one row, or the subtraction wraps round. Removing row 1 of A, B, C, D moves D
// there and returns D, whose recorded row the caller must then update; removing row 3 only
// shortens the arrays.
Entity Archetype::Remove(std::uint32_t row) {
    const std::size_t last = m_size - 1;
    Entity moved = Entity::Null();
    if (row != last) {
        for (ColumnData& column : m_columns) {
            CopyRecord(column.data + std::size_t{row} * column.size,
                       column.data + last * column.size, column.size);
        }
        moved = m_entities[last];
        m_entities[row] = moved;
    }
    --m_size;
    return moved;
}

// Null means no target was set for the key. Targets are not owned here, and the destructor leaves
// them alone.
Archetype* Archetype::FindEdge(std::uint64_t key) const {
    const auto found = m_edges.find(key);
    return found == m_edges.end() ? nullptr : found->second;
}

} // namespace engine::ecs
