#pragma once
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"

namespace bridgehold {

// A scene manager seen through an interface it implements, by libraries below the manager's
// own that cannot name it. The manager registers itself when it wakes; I::Instance() then
// answers it just as the manager's own Instance() would (null once it or its object is
// destroyed; the last one registered wins), one registration per game.
template <class I>
class SceneInterface {
public:
    static I* Instance() {
        const Registration& registration = ThisGame();
        const engine::Component* manager = registration.manager.Get();
        return manager != nullptr && !manager->IsDestroyed() && !manager->Object().IsDestroyed()
                   ? registration.implementation
                   : nullptr;
    }
    static bool Initialized() { return Instance() != nullptr; }
    static engine::Task WaitUntillInitialized() {
        co_await engine::WaitUntil([] { return Initialized(); });
    }

protected:
    template <class Manager>
    static void Register(Manager& manager) {
        ThisGame() = {engine::Ref<engine::Component>(engine::RefTo(manager)), &manager};
    }

private:
    struct Registration {
        engine::Ref<engine::Component> manager;
        I* implementation = nullptr;
    };
    static Registration& ThisGame() { return engine::Engine::Current().Local<Registration>(); }
};

} // namespace bridgehold
