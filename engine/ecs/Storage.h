#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/ecs/Archetype.h"
#include "engine/ecs/ComponentType.h"
#include "engine/ecs/Entity.h"

namespace engine::ecs {

// The untyped core of a world: entity slots, the archetypes in the order they were first
// needed, the interned values of shared components, and the guard that refuses structural
// changes while a query is being iterated. Components are passed as raw bytes.
class Storage {
public:
    Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    Archetype& ArchetypeOf(std::vector<ComponentId> types);
    Archetype& EmptyArchetype() const { return *m_archetypes.front(); }
    std::size_t ArchetypeCount() const { return m_archetypes.size(); }
    Archetype& ArchetypeAt(std::size_t i) const { return *m_archetypes[i]; }

    Entity Create(Archetype& archetype);
    // Fills `entities` with new entities of the archetype, in rows one after another, their
    // records holding `values` (data components of the archetype) or else the defaults.
    void Create(Archetype& archetype, std::span<Entity> entities, std::span<const ComponentValue> values);
    void Destroy(Entity entity);
    // Destroy for an entity the caller has just found to exist.
    void DestroyExisting(Entity entity);
    // Inline, as every entity lookup of the game starts here.
    bool Exists(Entity entity) const {
        if (entity.Index < 0 || static_cast<std::size_t>(entity.Index) >= m_slots.size()) {
            return false;
        }
        const Slot& slot = m_slots[static_cast<std::size_t>(entity.Index)];
        return slot.archetype != nullptr && slot.version == entity.Version;
    }
    std::size_t EntityCount() const { return m_liveCount; }
    // Changes whenever an archetype turns empty or gets its first entity, so that a query can
    // keep its answer to whether it is empty until then.
    std::uint64_t OccupancyVersion() const { return m_occupancyVersion; }

    bool Has(Entity entity, ComponentId id) const;
    // The entity's record of a data component, or nullptr when it has none (or is not live).
    void* Find(Entity entity, ComponentId id) const {
        if (!Exists(entity)) {
            return nullptr;
        }
        const Slot& slot = m_slots[static_cast<std::size_t>(entity.Index)];
        return slot.archetype->At(id, slot.row);
    }
    // Adds the component (value nullptr means its default), or overwrites the value it has.
    void Add(Entity entity, ComponentId id, const void* value);
    // Returns whether the entity had the component.
    bool Remove(Entity entity, ComponentId id);
    void Set(Entity entity, ComponentId id, const void* value);

    void SetShared(Entity entity, ComponentId id, const void* value);
    const void* FindShared(Entity entity, ComponentId id) const;
    std::uint32_t InternShared(ComponentId id, const void* value);
    const void* SharedValueAt(ComponentId id, std::uint32_t index) const;
    // Value indices carried by at least one live entity, ascending (first-seen order).
    std::vector<std::uint32_t> SharedValuesInUse(ComponentId id) const;

    void BeginIteration() { m_iterating.fetch_add(1, std::memory_order_relaxed); }
    void EndIteration() { m_iterating.fetch_sub(1, std::memory_order_relaxed); }
    bool IsIterating() const { return m_iterating.load(std::memory_order_relaxed) > 0; }

    std::string Describe(Entity entity) const;

private:
    struct Slot {
        Archetype* archetype = nullptr;
        std::uint32_t row = 0;
        std::int32_t version = 1;
    };

    const Slot& Live(Entity entity, const char* action) const;
    void RequireNotIterating(const char* action) const;
    Archetype& FindOrCreate(std::vector<ComponentId> types, std::vector<std::uint32_t> values);
    Archetype& WithType(Archetype& from, ComponentId id, bool add, std::uint32_t value);
    void Move(Entity entity, Archetype& to);

    std::vector<Slot> m_slots;
    std::vector<std::int32_t> m_freeIndices;
    std::size_t m_liveCount = 0;
    std::uint64_t m_occupancyVersion = 0;
    std::vector<std::unique_ptr<Archetype>> m_archetypes;
    std::map<std::vector<std::uint64_t>, Archetype*> m_archetypeByKey;
    // Per shared component id: its distinct values as raw bytes, in first-seen order.
    std::map<ComponentId, std::vector<std::vector<std::byte>>> m_sharedValues;
    std::atomic<int> m_iterating{0};
};

} // namespace engine::ecs
