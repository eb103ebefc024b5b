#pragma once
#include <memory>
#include <vector>

#include "engine/ecs/Query.h"

namespace engine::ecs {

class World;
class SystemGroup;

// A unit of simulation work, updated at most once per simulation pass at its place in its
// group. A system runs in a pass when it is enabled and, if it added queries, at least one of
// them matches an entity. OnStartRunning comes before the first update of every stretch of
// running passes: the very first, the first after being switched on again, and the first after
// passes in which none of its queries matched. OnStopRunning closes such a stretch (noticed in
// the first pass that does not run it, or when the world ends).
class System {
public:
    virtual ~System() = default;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsRunning() const { return m_running; }

protected:
    System() = default;

    // Runs once, when the world creates the system. A system that only does a job once does it
    // here and switches itself off.
    virtual void OnCreate(World&) {}
    virtual void OnStartRunning(World&) {}
    virtual void OnStopRunning(World&) {}
    virtual void OnUpdate(World&) {}
    virtual void OnDestroy(World&) {}

    // Keeps the query with the system and lets it decide whether the system runs.
    Query& AddQuery(Query query);

private:
    friend class World;
    friend class SystemGroup;

    void RunPass(World& world);
    void StopRunning(World& world);
    bool HasWork() const;

    std::vector<std::unique_ptr<Query>> m_queries;
    SystemGroup* m_group = nullptr;
    bool m_enabled = true;
    bool m_running = false;
};

// A system that runs the systems placed in it, in the order they were added.
class SystemGroup : public System {
public:
    void Add(System& system);
    const std::vector<System*>& Systems() const { return m_systems; }

protected:
    void OnUpdate(World& world) final;
    void OnStopRunning(World& world) final;

private:
    std::vector<System*> m_systems;
};

} // namespace engine::ecs
