#pragma once
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"

namespace bridgehold {

// The root every scene manager shares, so that code can treat them alike without knowing T.
// C++ cannot give a plain class and a class template the same name, hence the Base suffix.
// Its three operations are the engine's own hooks: Awake on creation, Start before the first
// frame, OnDestroy on destruction; they do nothing at this level.
class SceneSingletonBase : public engine::Component {};

// A manager that lives on a scene object of the gameplay scene and is reached as T::Instance().
//
// The registration belongs to the current engine, so each game has its own. It is a weak handle
// rather than a pointer: a manager destroyed with its scene must read as not initialized, and
// never leave a dangling pointer behind.
template <class T>
class SceneSingleton : public SceneSingletonBase {
public:
    // The registered instance, or null when there is none or it has been destroyed. A manager
    // counts as destroyed from the moment it or its scene object is destroyed, not only once the
    // engine tears it down at the end of the frame.
    static T* Instance() {
        T* instance = ThisGame().Get();
        return instance != nullptr && !instance->IsDestroyed() && !instance->Object().IsDestroyed() ? instance : nullptr;
    }
    static bool Initialized() { return Instance() != nullptr; }
    static bool NotInitialized() { return !Initialized(); }

    // Costs no frame when the manager is already registered, so the start-up chains of the
    // managers present in the scene run through in the frame they begin.
    static engine::Task WaitUntillInitialized() {
        co_await engine::WaitUntil([] { return Initialized(); });
    }

protected:
    virtual void OnAwake() {}
    virtual engine::Task OnStart() { co_return; }
    virtual void OnFinalize() {}

    // Listens to a signal that a library below this manager's raises where it cannot name this
    // manager. The handler runs only while this manager is the registered one, just as a call
    // made through Instance() would reach it; subscribe when the manager wakes.
    template <class... Args, class Handler>
    void ListenWhileRegistered(engine::Event<Args...>& signal, Handler handler) {
        Keep(signal.Subscribe([this, handler = std::move(handler)](Args... args) {
            if (Instance() == this) {
                handler(args...);
            }
        }));
    }

    // A later instance replaces an earlier one: the last one created wins.
    void Awake() final {
        ThisGame() = engine::RefTo(static_cast<T&>(*this));
        OnAwake();
    }
    void Start() final { StartTask(OnStart()); }
    // The registration stays; Initialized turns false because the instance is destroyed.
    void OnDestroy() final { OnFinalize(); }

private:
    // A type of its own, so that no other value kept per engine shares the slot.
    struct Registration : engine::Ref<T> {};
    static engine::Ref<T>& ThisGame() { return engine::Engine::Current().Local<Registration>(); }
};

} // namespace bridgehold
