#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class SceneObject;
class Transform;

// A behaviour attached to a scene object. The engine calls the hooks in this order:
//   Awake      when the object is first active in the scene (even if the component is disabled)
//   OnEnable   each time the component becomes enabled on an active object
//   Start      once, before the component's first frame, and only once it is enabled
//   FixedUpdate / Update / LateUpdate   every fixed step / frame while active and enabled
//   OnDisable  each time it stops being active and enabled
//   OnDestroy  at the end of the frame it was destroyed in, if Awake ran
//
// Most components use one of the three per-frame hooks or none. The default ones note that they
// were not overridden and the engine stops calling them, so an override must not call them. A
// component with nothing to do for a while can also sleep: its per-frame hooks are skipped until
// it wakes (from the next pass), its other hooks are not.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& Object() const { return *m_object; }
    Transform& GetTransform() const;
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_enabledState; }
    bool IsDestroyed() const { return m_destroyed; }

    // Starts a frame task owned by this component: it stops when the component is destroyed.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

    // Holds a subscription for as long as this component lives, so its handler may use the
    // component without a check.
    void Keep(Subscription subscription) { m_kept.push_back(std::move(subscription)); }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { m_unusedHooks |= kNoFixedUpdate; }
    virtual void Update() { m_unusedHooks |= kNoUpdate; }
    virtual void LateUpdate() { m_unusedHooks |= kNoLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    void Sleep() {
        m_asleep = true;
        RefreshRunning();
    }
    void Wake();

private:
    friend class Engine;
    friend class SceneObject;

    enum UnusedHook : unsigned char { kNoFixedUpdate = 1, kNoUpdate = 2, kNoLateUpdate = 4 };

    // Called after every change of m_started, m_enabledState, m_destroyed or m_asleep.
    void RefreshRunning() { m_running = m_started && m_enabledState && !m_destroyed && !m_asleep; }

    SceneObject* m_object = nullptr;
    // The per-frame hooks found not overridden, and the engine's hook lists this component is
    // on, as UnusedHook bits; the lists keep the order in which components were attached.
    unsigned char m_unusedHooks = 0;
    unsigned char m_listedHooks = 0;
    std::uint64_t m_attachOrder = 0;
    bool m_enabled = true;
    bool m_awoken = false;
    // OnEnable has run and OnDisable has not run since.
    bool m_enabledState = false;
    bool m_startQueued = false;
    bool m_asleep = false;
    bool m_started = false;
    bool m_destroyed = false;
    // Started, enabled, neither destroyed nor asleep: its per-frame hooks are called. Kept in one
    // flag, as the hook loops ask it twice for every call.
    bool m_running = false;
    std::vector<Subscription> m_kept;
};

// A Ref to a component, from the component itself.
template <class T>
Ref<T> RefTo(T& component) {
    return Ref<T>(std::weak_ptr<T>(std::static_pointer_cast<T>(component.shared_from_this())));
}

} // namespace engine
