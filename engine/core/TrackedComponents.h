#pragma once
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {

// The few components of one kind that a game marked as worth asking about, so that a question
// put every frame ("could any of them be on screen?") need not walk every scene object. Marking
// happens in the game that is current; components that are gone drop out when next asked.
template <class T>
class TrackedComponents {
public:
    // A component not yet held by a scene object cannot be shown, and is not kept.
    static void Track(T& component) {
        if (!Engine::HasCurrent()) {
            return;
        }
        std::weak_ptr<T> weak = std::static_pointer_cast<T>(component.weak_from_this().lock());
        if (weak.expired()) {
            return;
        }
        std::vector<Ref<T>>& tracked = Engine::Current().Local<TrackedComponents>().m_tracked;
        for (const Ref<T>& known : tracked) {
            if (known.Get() == &component) {
                return;
            }
        }
        tracked.emplace_back(std::move(weak));
    }

    // Whether `test` holds for any living tracked component of the current game.
    template <class Test>
    static bool Any(const Test& test) {
        std::vector<Ref<T>>& tracked = Engine::Current().Local<TrackedComponents>().m_tracked;
        std::erase_if(tracked, [](const Ref<T>& component) { return !component.IsAlive(); });
        for (const Ref<T>& component : tracked) {
            if (test(*component.Get())) {
                return true;
            }
        }
        return false;
    }

private:
    std::vector<Ref<T>> m_tracked;
};

} // namespace engine
