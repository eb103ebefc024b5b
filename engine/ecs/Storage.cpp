/*
 * Keeps each live entity's components in an archetype chosen by its component types and shared
 * values, with one slot per entity index naming the archetype and row. Changing that set goes
 * through WithType, which finds the target archetype, and Move, which carries the record over.
 * Whenever an archetype fills a vacated row with another entity, that entity's slot must be
 * corrected at once, or later lookups read the wrong record. Operations that create, destroy or
 * move entities are refused during iteration, while overwriting a value in place is not.
 */
#include "engine/ecs/Storage.h"

#include <algorithm>
#include <limits>

#include "engine/ecs/Errors.h"

namespace engine::ecs {
namespace {

// Keys of the transition cache of an archetype: adding or removing one component type, or
// switching to one value of a shared component.
std::uint64_t AddKey(ComponentId id) { return (std::uint64_t{id} << 1) | 1U; }
// The lowest bit separates the two directions: id 5 gives 11 for adding and 10 for removing, so
// both edges fit in one cache.
std::uint64_t RemoveKey(ComponentId id) { return std::uint64_t{id} << 1; }
std::uint64_t SharedKey(ComponentId id, std::uint32_t value) {
    // Bit 63 keeps these keys apart from the add and remove keys of ordinary ids. Id 5 with value
    // 3 puts 5 at bit 32 and 3 in the low half, so each value of a shared component has its own
    // edge.
    return (std::uint64_t{1} << 63) | (std::uint64_t{id} << 32) | value;
}

} // namespace

// The archetype without components must come first, because EmptyArchetype returns the front of
// m_archetypes.
Storage::Storage() { FindOrCreate({}, {}); }

Archetype& Storage::ArchetypeOf(std::vector<ComponentId> types) {
    // Sorting and removing duplicates gives one spelling per set: {3, 1, 3} and {1, 3} both become
    // {1, 3} and reach the same archetype.
    std::sort(types.begin(), types.end());
    types.erase(std::unique(types.begin(), types.end()), types.end());
    return FindOrCreate(std::move(types), {});
}

// Expects sorted, distinct types, and one value index per shared type in that same order.
// Otherwise equal sets would get different keys and thus separate archetypes.
Archetype& Storage::FindOrCreate(std::vector<ComponentId> types,
                                 std::vector<std::uint32_t> values) {
    std::vector<std::uint64_t> key;
    key.reserve(types.size());
    std::size_t nextValue = 0;
    for (const ComponentId id : types) {
        // Only shared types consume a value. With types {2, 5}, where 5 is shared, and values {3},
        // the key holds 2 with 0 and 5 with 3. Too few values make at() throw before anything is
        // stored.
        const std::uint32_t value = GetComponentInfo(id).shared ? values.at(nextValue++) : 0;
        key.push_back((std::uint64_t{id} << 32) | value);
    }
    if (const auto found = m_archetypeByKey.find(key); found != m_archetypeByKey.end()) {
        return *found->second;
    }
    const auto order = static_cast<std::uint32_t>(m_archetypes.size());
    // The archetype is held by pointer, so its address survives growth of the vector; slots, the
    // key map and cached edges all rely on that.
    m_archetypes.push_back(std::make_unique<Archetype>(std::move(types), std::move(values), order));
    Archetype& created = *m_archetypes.back();
    m_archetypeByKey.emplace(std::move(key), &created);
    return created;
}

// Finds the archetype that differs from `from` by one component or one shared value, and caches
// the answer as an edge on `from`. When removing, `from` must have the component, since the erase
// below needs a found position.
Archetype& Storage::WithType(Archetype& from, ComponentId id, bool add, std::uint32_t value) {
    const bool shared = GetComponentInfo(id).shared;
    const std::uint64_t edge = !add ? RemoveKey(id) : shared ? SharedKey(id, value) : AddKey(id);
    if (Archetype* cached = from.FindEdge(edge)) {
        return *cached;
    }
    std::vector<ComponentId> types = from.Types();
    // An add for a type already present leaves the type list alone; this is how a shared component
    // switches from one value to another.
    if (add && !from.Has(id)) {
        types.insert(std::upper_bound(types.begin(), types.end(), id), id);
    } else if (!add) {
        types.erase(std::find(types.begin(), types.end(), id));
    }
    std::vector<std::uint32_t> values;
    // Rebuilds the value list in type order, as FindOrCreate expects, taking the new value for
    // `id` and the current one for every other shared type.
    for (const ComponentId type : types) {
        if (GetComponentInfo(type).shared) {
            values.push_back(type == id ? value
                                        : static_cast<std::uint32_t>(from.SharedValue(type)));
        }
    }
    Archetype& to = FindOrCreate(std::move(types), std::move(values));
    from.SetEdge(edge, &to);
    return to;
}

Entity Storage::Create(Archetype& archetype) {
    RequireNotIterating("create an entity");
    std::int32_t index;
    if (m_freeIndices.empty()) {
        // A size equal to the largest int32 still passes, because the new index equals the size
        // and so still fits.
        if (m_slots.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
            throw WorldError("cannot create an entity: every entity index is used up");
        }
        index = static_cast<std::int32_t>(m_slots.size());
        m_slots.emplace_back();
    } else {
        index = m_freeIndices.back();
        m_freeIndices.pop_back();
    }
    Slot& slot = m_slots[static_cast<std::size_t>(index)];
    const Entity entity{index, slot.version};
    slot.archetype = &archetype;
    // Must be read before Append, while a size of zero still shows that this is the archetype's
    // first entity.
    m_occupancyVersion += archetype.Size() == 0;
    slot.row = archetype.Append(entity);
    ++m_liveCount;
    return entity;
}

// Fills slots and handles first, then appends all records in one call. Rows are predicted from the
// archetype's current size, so AppendMany has to place the entities in span order.
void Storage::Create(Archetype& archetype, std::span<Entity> entities, std::span<const ComponentValue> values) {
    RequireNotIterating("create entities");
    // Checked before any slot is touched, so a wrong component leaves the storage unchanged.
    for (const ComponentValue& given : values) {
        if (!archetype.HasColumn(given.id)) {
            throw WorldError("cannot create entities with " + GetComponentInfo(given.id).name +
                             ": their archetype does not have it");
        }
    }
    if (entities.empty()) {
        return;
    }
    // With 10 slots, free indices {4, 7} and 3 entities, reused is 2 and fresh is 1; the entities
    // get indices 7, 4 and 10.
    const std::size_t reused = std::min(entities.size(), m_freeIndices.size());
    const std::size_t fresh = entities.size() - reused;
    if (m_slots.size() + fresh > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) + 1) {
        throw WorldError("cannot create " + std::to_string(entities.size()) +
                         " entities: the entity indices would be used up");
    }
    // Freed indices first, latest freed first, as one Create after another would take them.
    std::uint32_t row = static_cast<std::uint32_t>(archetype.Size());
    for (std::size_t i = 0; i < reused; ++i) {
        const std::int32_t index = m_freeIndices[m_freeIndices.size() - 1 - i];
        Slot& slot = m_slots[static_cast<std::size_t>(index)];
        slot.archetype = &archetype;
        slot.row = row++;
        entities[i] = {index, slot.version};
    }
    // The free entries are dropped only after the loop, which reads them by their distance from
    // the end.
    m_freeIndices.resize(m_freeIndices.size() - reused);
    m_slots.reserve(m_slots.size() + fresh);
    for (std::size_t i = reused; i < entities.size(); ++i) {
        const Slot slot{&archetype, row++};
        entities[i] = {static_cast<std::int32_t>(m_slots.size()), slot.version};
        m_slots.push_back(slot);
    }
    m_occupancyVersion += archetype.Size() == 0;
    archetype.AppendMany(entities.data(), entities.size(), values);
    m_liveCount += entities.size();
}

void Storage::Destroy(Entity entity) {
    Live(entity, "destroy");
    DestroyExisting(entity);
}

// Skips the liveness check, so a dead entity here would dereference a null archetype.
void Storage::DestroyExisting(Entity entity) {
    RequireNotIterating("destroy an entity");
    Slot& slot = m_slots[static_cast<std::size_t>(entity.Index)];
    // Remove returns the entity that took over the vacated row, or null if none did. The slot
    // still holds the old row, which is the moved entity's new one.
    const Entity moved = slot.archetype->Remove(slot.row);
    if (!moved.IsNull()) {
        m_slots[static_cast<std::size_t>(moved.Index)].row = slot.row;
    }
    m_occupancyVersion += slot.archetype->Size() == 0;
    slot.archetype = nullptr;
    --m_liveCount;
    // A slot whose version would wrap is retired for good: reusing it could revive an old id.
    if (slot.version < std::numeric_limits<std::int32_t>::max()) {
        // The raised version makes old handles fail Exists: after (7, 1) is destroyed, the next
        // entity at index 7 is (7, 2).
        ++slot.version;
        m_freeIndices.push_back(entity.Index);
    }
}

const Storage::Slot& Storage::Live(Entity entity, const char* action) const {
    if (!Exists(entity)) {
        throw WorldError(std::string("cannot ") + action + ": entity " + Describe(entity) +
                         " does not exist");
    }
    return m_slots[static_cast<std::size_t>(entity.Index)];
}

void Storage::RequireNotIterating(const char* action) const {
    if (IsIterating()) {
        throw StructuralChangeError(std::string("cannot ") + action +
                                    " while a query is being iterated; record it in a command "
                                    "buffer instead");
    }
}

bool Storage::Has(Entity entity, ComponentId id) const {
    return Exists(entity) && m_slots[static_cast<std::size_t>(entity.Index)].archetype->Has(id);
}

// Needs a live entity and a target other than its current archetype; callers do the iteration
// check.
void Storage::Move(Entity entity, Archetype& to) {
    Slot& slot = m_slots[static_cast<std::size_t>(entity.Index)];
    Archetype& from = *slot.archetype;
    m_occupancyVersion += to.Size() == 0;
    // Appending comes before removing because the old row is the source of the kept components.
    // slot.row keeps its old value until the entity that filled the gap has been corrected.
    const std::uint32_t row = to.AppendFrom(entity, from, slot.row);
    const Entity moved = from.Remove(slot.row);
    if (!moved.IsNull()) {
        m_slots[static_cast<std::size_t>(moved.Index)].row = slot.row;
    }
    m_occupancyVersion += from.Size() == 0;
    slot.archetype = &to;
    slot.row = row;
}

void Storage::Add(Entity entity, ComponentId id, const void* value) {
    const Slot& slot = Live(entity, "add a component");
    // Only a missing component changes the layout, so overwriting an existing one is allowed
    // during iteration.
    if (!slot.archetype->Has(id)) {
        RequireNotIterating("add a component");
        Move(entity, WithType(*slot.archetype, id, true, 0));
    } else if (!value) {
        return;
    }
    if (value) {
        // Move edits the slot in place, so this reference already names the new archetype and row.
        slot.archetype->Write(id, slot.row, value);
    }
}

bool Storage::Remove(Entity entity, ComponentId id) {
    const Slot& slot = Live(entity, "remove a component");
    // Answered before the iteration check, so asking to remove an absent component never throws
    // for a live entity. It also meets WithType's precondition.
    if (!slot.archetype->Has(id)) {
        return false;
    }
    RequireNotIterating("remove a component");
    Move(entity, WithType(*slot.archetype, id, false, 0));
    return true;
}

void Storage::Set(Entity entity, ComponentId id, const void* value) {
    const Slot& slot = Live(entity, "set a component");
    if (!slot.archetype->Write(id, slot.row, value)) {
        throw WorldError("cannot set " + GetComponentInfo(id).name + ": entity " +
                         Describe(entity) + " does not have it");
    }
}

void Storage::SetShared(Entity entity, ComponentId id, const void* value) {
    const Slot& slot = Live(entity, "set a shared component");
    // A negative index means the entity lacks the component. An equal value returns early, so
    // setting it again is allowed during iteration.
    const std::int64_t current = slot.archetype->SharedValue(id);
    if (current >= 0 && GetComponentInfo(id).equals(
                            value, SharedValueAt(id, static_cast<std::uint32_t>(current)))) {
        return;
    }
    RequireNotIterating("set a shared component");
    // Interning waits until the iteration check has passed, so a refused call adds no value.
    Move(entity, WithType(*slot.archetype, id, true, InternShared(id, value)));
}

const void* Storage::FindShared(Entity entity, ComponentId id) const {
    if (!Exists(entity)) {
        return nullptr;
    }
    const std::int64_t index =
        m_slots[static_cast<std::size_t>(entity.Index)].archetype->SharedValue(id);
    return index < 0 ? nullptr : SharedValueAt(id, static_cast<std::uint32_t>(index));
}

// Returns the index of an equal stored value or appends a copy. Values A, B, A yield 0, 1, 0.
// Entries are never removed or reordered, since archetype keys and cached edges hold these
// indices.
std::uint32_t Storage::InternShared(ComponentId id, const void* value) {
    const ComponentInfo& info = GetComponentInfo(id);
    auto& values = m_sharedValues[id];
    // Distinct values are few (one per kind of thing), so a linear search is enough.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (info.equals(value, values[i].data())) {
            return static_cast<std::uint32_t>(i);
        }
    }
    const auto* bytes = static_cast<const std::byte*>(value);
    // The default value's size serves as the byte count, so `value` must point to at least that
    // many bytes.
    values.emplace_back(bytes, bytes + info.defaultValue.size());
    return static_cast<std::uint32_t>(values.size() - 1);
}

const void* Storage::SharedValueAt(ComponentId id, std::uint32_t index) const {
    return m_sharedValues.at(id).at(index).data();
}

std::vector<std::uint32_t> Storage::SharedValuesInUse(ComponentId id) const {
    std::vector<std::uint32_t> inUse;
    for (const auto& archetype : m_archetypes) {
        if (const std::int64_t value = archetype->SharedValue(id);
            value >= 0 && archetype->Size() > 0) {
            inUse.push_back(static_cast<std::uint32_t>(value));
        }
    }
    std::sort(inUse.begin(), inUse.end());
    // Several archetypes can carry the same value alongside different other components, hence the
    // removal of duplicates.
    inUse.erase(std::unique(inUse.begin(), inUse.end()), inUse.end());
    return inUse;
}

std::string Storage::Describe(Entity entity) const {
    return "(" + std::to_string(entity.Index) + ", " + std::to_string(entity.Version) + ")";
}

} // namespace engine::ecs
