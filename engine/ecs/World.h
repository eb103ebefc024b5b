#pragma once
#include <cstddef>
#include <cstring>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ecs/Archetype.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/ComponentType.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Errors.h"
#include "engine/ecs/JobSystem.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Storage.h"
#include "engine/ecs/System.h"

namespace engine::ecs {

// The entity world: entities and their components, the systems that update them, and the two
// frame command buffers. Everything here runs on the thread that owns the world, except what a
// parallel loop body may do (see Query::ForEachParallel).
//
// The simulation pass (Update) plays back the begin-of-frame buffer, runs the Simulation group,
// then plays back the end-of-frame buffer. So a change recorded in the begin-of-frame buffer
// during pass N lands at the start of pass N + 1, one recorded in the end-of-frame buffer lands
// at the end of pass N, and a buffer a system makes and plays back itself lands at once.
class World {
public:
    World();
    explicit World(std::size_t workerCount);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- Entities and components.
    Entity Create() { return m_storage.Create(m_storage.EmptyArchetype()); }
    // Creates an entity with every component of the archetype at its default value.
    Entity Create(Archetype& archetype) { return m_storage.Create(archetype); }
    // Creates entities.size() entities of the archetype at once, into `entities`, each with the
    // given values of some of its data components and the defaults of the rest: the same world as
    // that many Create(archetype) and Set calls, for a fraction of the cost.
    template <DataComponent... Ts>
    void Create(Archetype& archetype, std::span<Entity> entities, const Ts&... values) {
        const std::array<ComponentValue, sizeof...(Ts)> given{ComponentValue{ComponentIdOf<Ts>(), &values}...};
        m_storage.Create(archetype, entities, given);
    }
    template <Component... Ts>
    Archetype& GetArchetype() {
        return m_storage.ArchetypeOf({ComponentIdOf<Ts>()...});
    }
    void Destroy(Entity entity) { m_storage.Destroy(entity); }
    bool Exists(Entity entity) const { return m_storage.Exists(entity); }
    std::size_t EntityCount() const { return m_storage.EntityCount(); }

    // Adds the component, or overwrites its value when the entity has it already.
    template <Component T>
    void Add(Entity entity, const T& value = {}) {
        if constexpr (TagComponent<T>) {
            m_storage.Add(entity, ComponentIdOf<T>(), nullptr);
        } else {
            m_storage.Add(entity, ComponentIdOf<T>(), &value);
        }
    }
    // Returns whether the entity had the component.
    template <Component T>
    bool Remove(Entity entity) { return m_storage.Remove(entity, ComponentIdOf<T>()); }
    template <DataComponent T>
    void Set(Entity entity, const T& value) { m_storage.Set(entity, ComponentIdOf<T>(), &value); }
    template <Component T>
    bool Has(Entity entity) const { return m_storage.Has(entity, ComponentIdOf<T>()); }
    // nullptr when the entity is not live or lacks the component. The reference stays valid
    // until the next structural change.
    template <DataComponent T>
    T* TryGet(Entity entity) const {
        return static_cast<T*>(m_storage.Find(entity, ComponentIdOf<T>()));
    }
    template <DataComponent T>
    T& Get(Entity entity) const {
        if (T* record = TryGet<T>(entity)) {
            return *record;
        }
        throw MissingComponent(entity, ComponentIdOf<T>());
    }

    // ---- Shared components: entities with equal values share one stored value.
    template <SharedComponent T>
    void SetShared(Entity entity, const T& value) {
        m_storage.SetShared(entity, SharedComponentIdOf<T>(), &value);
    }
    template <SharedComponent T>
    bool RemoveShared(Entity entity) {
        return m_storage.Remove(entity, SharedComponentIdOf<T>());
    }
    template <SharedComponent T>
    bool HasShared(Entity entity) const {
        return m_storage.Has(entity, SharedComponentIdOf<T>());
    }
    template <SharedComponent T>
    T GetShared(Entity entity) const {
        const void* value = m_storage.FindShared(entity, SharedComponentIdOf<T>());
        if (!value) {
            throw MissingComponent(entity, SharedComponentIdOf<T>());
        }
        return Copy<T>(value);
    }
    // The distinct values of T that live entities carry, in the order they were first used.
    template <SharedComponent T>
    std::vector<T> SharedValues() const {
        std::vector<T> values;
        for (const std::uint32_t index : m_storage.SharedValuesInUse(SharedComponentIdOf<T>())) {
            values.push_back(Copy<T>(m_storage.SharedValueAt(SharedComponentIdOf<T>(), index)));
        }
        return values;
    }

    // ---- Switching entities off and on (the Disabled marker).
    void SetEnabled(Entity entity, bool enabled);
    bool IsEnabled(Entity entity) const;

    // ---- Queries.
    Query CreateQuery() { return Query(m_storage, m_jobs); }

    // ---- Systems.
    // Creates a system owned by the world and runs its OnCreate at once. Systems are destroyed
    // with the world, in reverse order of creation.
    template <class T, class... Args>
    T& CreateSystem(Args&&... args) {
        static_assert(std::is_base_of_v<System, T>, "systems derive from engine::ecs::System");
        m_systems.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        T& system = static_cast<T&>(*m_systems.back());
        static_cast<System&>(system).OnCreate(*this);
        return system;
    }
    // Destroys a system made by CreateSystem that no group runs, such as a one-off search.
    void DestroySystem(System& system);
    // The first created system of type T.
    template <class T>
    T& GetSystem() const {
        for (const auto& system : m_systems) {
            if (auto* found = dynamic_cast<T*>(system.get())) {
                return *found;
            }
        }
        throw WorldError("the world has no system of type " + std::string(detail::TypeName<T>()));
    }
    // The root group, run by Update.
    SystemGroup& Simulation() { return m_simulation; }
    void Update();

    CommandBuffer& BeginFrameBuffer() { return m_beginFrame; }
    CommandBuffer& EndFrameBuffer() { return m_endFrame; }

    std::size_t WorkerCount() const { return m_jobs.WorkerCount(); }
    void SetWorkerCount(std::size_t count) { m_jobs.SetWorkerCount(count); }
    // See JobSystem::RowsPerHelper.
    void SetRowsPerHelper(std::size_t rows) { m_jobs.SetRowsPerHelper(rows); }

private:
    friend class CommandBuffer;

    template <class T>
    static T Copy(const void* bytes) {
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }
    WorldError MissingComponent(Entity entity, ComponentId id) const;
    Storage& GetStorage() { return m_storage; }

    JobSystem m_jobs;
    Storage m_storage;
    CommandBuffer m_beginFrame;
    CommandBuffer m_endFrame;
    SystemGroup m_simulation;
    std::vector<std::unique_ptr<System>> m_systems;
    bool m_updating = false;
};

} // namespace engine::ecs
