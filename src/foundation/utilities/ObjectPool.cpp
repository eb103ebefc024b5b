/*
 * Hands out scene objects from a ring that is filled at Start or on the first request, whichever
 * comes first. Spawn takes the next object, places it and activates it. Nothing here checks
 * whether that object is still in use, so once the ring has gone round, the one handed out longest
 * ago is taken again. A slot whose object was destroyed is refilled when its turn comes.
 */
#include "src/foundation/utilities/ObjectPool.h"

#include "engine/core/Engine.h"

namespace bridgehold {

void ObjectPool<void>::SetCapacity(int capacity) {
    if (capacity < 0) {
        throw PoolException("Pool capacity cannot be negative: " + std::to_string(capacity));
    }
    m_capacity = capacity;
}

engine::SceneObject& ObjectPool<void>::Spawn(const glm::vec3& position, const glm::quat& rotation) {
    engine::SceneObject& object = GetNext();
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(rotation);
    object.SetActive(true);
    return object;
}

engine::SceneObject& ObjectPool<void>::Spawn(const glm::vec3& position, const glm::quat& rotation,
                                             const glm::vec3& scale) {
    engine::SceneObject& object = Spawn(position, rotation);
    object.GetTransform().SetLocalScale(scale);
    return object;
}

engine::SceneObject& ObjectPool<void>::GetNext() {
    EnsureStarted();
    if (m_objects.empty()) {
        throw PoolException("Pool on " + Object().Name() + " has no objects to hand out");
    }
    // Steps on before the slot is resolved, wrapping at the end: with three objects the calls give
    // slots 0, 1, 2, then 0 again.
    const auto node = m_iterator;
    if (++m_iterator == m_objects.end()) {
        m_iterator = m_objects.begin();
    }
    return ObjectAt(node);
}

void ObjectPool<void>::Start() { EnsureStarted(); }

void ObjectPool<void>::EnsureStarted() {
    if (m_started) {
        return;
    }
    // Marked first: a pool whose start failed reports that once, then answers "no objects".
    m_started = true;
    if (!m_objectTemplate.build) {
        throw PoolException("Pool on " + Object().Name() + " has no object template");
    }
    m_parent = engine::CreateObject("Pool" + m_objectTemplate.name, &Object()).GetRef();
    ++m_poolsCount();
    for (int i = 0; i < m_capacity; ++i) {
        m_objects.push_back(CreatePooledObject().GetRef());
    }
    // With a capacity of zero this equals end(), which GetNext does not dereference because it
    // throws on an empty ring first. It is set before the two calls below, so they can already
    // spawn.
    m_iterator = m_objects.begin();
    Initialize();
    OnStart();
}

engine::SceneObject& ObjectPool<void>::ObjectAt(Ring::iterator node) {
    const engine::SceneObject* object = node->Get();
    if (object == nullptr || object->IsDestroyed()) {
        *node = CreatePooledObject().GetRef();
    }
    return *node->Get();
}

engine::SceneObject& ObjectPool<void>::CreatePooledObject() {
    engine::SceneObject* parent = m_parent.Get();
    if (parent == nullptr || parent->IsDestroyed()) {
        throw PoolException("The holder of the pool on " + Object().Name() + " is gone");
    }
    engine::SceneObject& object = engine::Instantiate(m_objectTemplate, parent);
    // Inactive while it waits in the ring; Spawn activates it after placing it.
    object.SetActive(false);
    return object;
}

} // namespace bridgehold
