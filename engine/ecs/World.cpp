/*
 * Drives the simulation pass and the end of life of the systems the world owns. A pass plays back
 * one command buffer, runs the root group, then plays back the other, so recorded changes land
 * outside the systems' updates.
 */
#include "engine/ecs/World.h"

#include <algorithm>

namespace engine::ecs {

World::World() : World(JobSystem::DefaultWorkerCount()) {}

World::World(std::size_t workerCount) : m_jobs(workerCount) {}

World::~World() {
    m_simulation.StopRunning(*this);
    // Systems go in reverse order of m_systems. Those already stopped through the group are not
    // stopped twice, because StopRunning acts only on a running system.
    for (auto system = m_systems.rbegin(); system != m_systems.rend(); ++system) {
        (*system)->StopRunning(*this);
        (*system)->OnDestroy(*this);
    }
}

void World::DestroySystem(System& system) {
    const auto found = std::find_if(m_systems.begin(), m_systems.end(),
                                    [&system](const std::unique_ptr<System>& owned) { return owned.get() == &system; });
    if (found == m_systems.end()) {
        throw WorldError("the world does not own the system to destroy");
    }
    system.StopRunning(*this);
    system.OnDestroy(*this);
    // Erasing frees the system, so it must follow both hooks; `system` dangles afterwards.
    m_systems.erase(found);
}

void World::SetEnabled(Entity entity, bool enabled) {
    if (enabled) {
        // The flag is the presence of Disabled, so a switch moves the entity to another archetype
        // and is refused during iteration.
        Remove<Disabled>(entity);
    } else {
        Add<Disabled>(entity);
    }
}

bool World::IsEnabled(Entity entity) const {
    if (!Exists(entity)) {
        throw WorldError("cannot tell whether entity " + m_storage.Describe(entity) +
                         " is enabled: it does not exist");
    }
    return !Has<Disabled>(entity);
}

WorldError World::MissingComponent(Entity entity, ComponentId id) const {
    const std::string what = GetComponentInfo(id).name;
    if (!Exists(entity)) {
        return WorldError("cannot get " + what + ": entity " + m_storage.Describe(entity) +
                          " does not exist");
    }
    return WorldError("entity " + m_storage.Describe(entity) + " has no " + what);
}

void World::Update() {
    if (m_updating) {
        throw WorldError("the simulation pass cannot run inside itself");
    }
    m_updating = true;
    // The destructor clears the flag even when a system or playback throws, so a later Update can
    // still run.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_updating};
    m_beginFrame.Playback(*this);
    m_simulation.RunPass(*this);
    m_endFrame.Playback(*this);
}

} // namespace engine::ecs
