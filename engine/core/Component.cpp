/*
 * Passes a component's changes of state and its tasks on to the current engine, which calls the
 * hooks.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

Transform& Component::GetTransform() const { return m_object->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled == m_enabled) {
        return;
    }
    m_enabled = enabled;
    Engine::Current().RefreshEnabled(*this);
}

// Does nothing unless asleep. The engine must be told, as hook passes drop sleepers from their
// lists.
void Component::Wake() {
    if (m_asleep) {
        m_asleep = false;
        RefreshRunning();
        Engine::Current().OnWoken(*this);
    }
}

TaskHandle Component::StartTask(Task task) { return Engine::Current().Scheduler().Start(this, std::move(task)); }

void Component::StopAllTasks() { Engine::Current().Scheduler().StopOwnedBy(this); }

} // namespace engine
