#pragma once
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "src/foundation/utilities/PoolException.h"

#include <glm/fwd.hpp>

#include <iterator>
#include <list>
#include <string>
#include <typeinfo>

namespace bridgehold {

// `ObjectPool<>` is the plain pool of scene objects; `ObjectPool<T>` also keeps the component T of
// each pooled object, so that callers need not look it up on every spawn. One name for both, as
// the standard library does with `std::less<>`.
template <class T = void>
class ObjectPool;

// Scene objects made from one template before the first frame, so that frequent effects never
// create objects during play. Objects are handed out round robin; a caller hides an object to
// give it back, and nothing else tracks use, so a fixed pool whose objects are all busy reuses
// its oldest one.
template <>
class ObjectPool<void> : public engine::Component {
public:
    void SetObjectTemplate(engine::ObjectTemplate objectTemplate) { m_objectTemplate = std::move(objectTemplate); }
    // The number of objects made at start; a negative number is refused.
    void SetCapacity(int capacity);
    // Pools started so far in this game.
    static int PoolsCount() { return m_poolsCount(); }

    // Places the next object, shows it and returns it.
    engine::SceneObject& Spawn(const glm::vec3& position, const glm::quat& rotation);
    engine::SceneObject& Spawn(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale);

    virtual engine::SceneObject& GetNext();

protected:
    using Ring = std::list<engine::Ref<engine::SceneObject>>;

    // Called once the objects exist.
    virtual void Initialize() {}
    // Called last in the pool's start.
    virtual void OnStart() {}

    void Start() override;
    // A pool asked for an object before its first frame (another component's start may spawn)
    // starts there and then.
    void EnsureStarted();
    // The object of a node. One that a caller destroyed instead of hiding is replaced by a fresh
    // hidden copy, so the ring never hands out a dead object.
    engine::SceneObject& ObjectAt(Ring::iterator node);
    // A new hidden copy of the template under the pool's holder.
    engine::SceneObject& CreatePooledObject();

    Ring m_objects;
    // The node of the object to hand out next.
    Ring::iterator m_iterator = m_objects.end();

private:
    // Kept with the engine, so each game counts its own.
    struct PoolsStarted {
        int count = 0;
    };
    static int& m_poolsCount() { return engine::Engine::Current().Local<PoolsStarted>().count; }

    engine::ObjectTemplate m_objectTemplate;
    int m_capacity = 0;
    bool m_started = false;
    engine::Ref<engine::SceneObject> m_parent;
};

template <class T>
class ObjectPool : public ObjectPool<void> {
public:
    engine::SceneObject& GetNext() override {
        engine::SceneObject& object = ObjectPool<void>::GetNext();
        if (m_subObjects.size() != m_objects.size()) {
            throw PoolException(MissingComponentMessage(object));
        }
        const auto node = m_subIterator;
        m_subIterator = Following(m_subIterator);
        const T* sub = node->Get();
        if (sub == nullptr || sub->IsDestroyed() || &sub->Object() != &object) {
            *node = engine::RefTo(RequireSubObject(object));
        }
        return object;
    }

    // The component of the object handed out last (before the first hand-out, of the last object).
    T& LastSubObject() const {
        if (m_subObjects.empty()) {
            throw PoolException("Pool on " + Object().Name() + " has handed out nothing");
        }
        const auto node = m_subIterator == m_subObjects.begin() ? std::prev(m_subObjects.end()) : std::prev(m_subIterator);
        T* sub = node->Get();
        if (sub == nullptr || sub->IsDestroyed()) {
            throw PoolException("The object handed out last by the pool on " + Object().Name() + " is gone");
        }
        return *sub;
    }

protected:
    void Initialize() override {
        // Collected aside first: a template without T leaves the pool without a half-made list.
        std::list<engine::Ref<T>> subObjects;
        for (std::size_t i = 0; i < m_objects.size(); ++i) {
            subObjects.push_back(engine::RefTo(RequireSubObject(ObjectPool<void>::GetNext())));
        }
        m_subObjects = std::move(subObjects);
        m_subIterator = m_subObjects.begin();
    }

private:
    using SubRing = std::list<engine::Ref<T>>;

    typename SubRing::iterator Following(typename SubRing::iterator node) {
        return ++node == m_subObjects.end() ? m_subObjects.begin() : node;
    }
    static T& RequireSubObject(engine::SceneObject& object) {
        T* found = object.GetComponent<T>();
        if (found == nullptr) {
            throw PoolException(MissingComponentMessage(object));
        }
        return *found;
    }
    static std::string MissingComponentMessage(const engine::SceneObject& object) {
        return "Pooled object " + object.Name() + " has no component " + typeid(T).name();
    }

    SubRing m_subObjects;
    // In step with m_iterator.
    typename SubRing::iterator m_subIterator = m_subObjects.end();
};

} // namespace bridgehold
