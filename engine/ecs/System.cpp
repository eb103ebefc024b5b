/*
 * Decides on each pass whether a system updates, and turns that into paired start and stop calls
 * through m_running. Groups are systems too, so RunPass and StopRunning descend through the tree.
 */
#include "engine/ecs/System.h"

#include <algorithm>

#include "engine/ecs/Errors.h"

namespace engine::ecs {

Query& System::AddQuery(Query query) {
    // Each query has its own allocation, so the returned reference stays valid when more are
    // added.
    m_queries.push_back(std::make_unique<Query>(std::move(query)));
    return *m_queries.back();
}

bool System::HasWork() const {
    return m_queries.empty() ||
           std::any_of(m_queries.begin(), m_queries.end(),
                       [](const std::unique_ptr<Query>& query) { return !query->IsEmpty(); });
}

void System::RunPass(World& world) {
    if (!m_enabled || !HasWork()) {
        StopRunning(world);
        return;
    }
    if (!m_running) {
        m_running = true;
        OnStartRunning(world);
    }
    OnUpdate(world);
}

void System::StopRunning(World& world) {
    if (m_running) {
        m_running = false;
        OnStopRunning(world);
    }
}

void SystemGroup::Add(System& system) {
    if (system.m_group) {
        throw WorldError("a system can be placed in only one group");
    }
    // Walking up from this group also catches indirect cycles, which would make RunPass recurse
    // without end.
    for (const System* group = this; group; group = group->m_group) {
        if (group == &system) {
            throw WorldError("a system group cannot contain itself");
        }
    }
    system.m_group = this;
    m_systems.push_back(&system);
}

void SystemGroup::OnUpdate(World& world) {
    for (System* system : m_systems) {
        system->RunPass(world);
    }
}

// A stopped group no longer runs its members' passes, so it has to close their running stretches
// itself.
void SystemGroup::OnStopRunning(World& world) {
    for (System* system : m_systems) {
        system->StopRunning(world);
    }
}

} // namespace engine::ecs
