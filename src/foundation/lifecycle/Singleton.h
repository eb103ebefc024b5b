#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Task.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace bridgehold {

// A constructor that, directly or through others, asks for its own instance would otherwise
// recurse until the stack runs out.
class SingletonCycleException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A global manager: a plain object created on first use by its default constructor, which does
// all of its initialisation. A constructor may use other global managers; they are created first.
// T may keep its constructor private and befriend Singleton<T>.
//
// Each game has its own: the instance belongs to the current engine, goes with it, and a new
// engine starts without one.
template <class T>
class Singleton {
public:
    static T& Instance() {
        Slot& slot = ThisGame();
        if (!slot.instance) [[unlikely]] {
            Create(slot);
        }
        return *slot.instance;
    }

    static bool IsInitialized() { return ThisGame().instance != nullptr; }
    static void InitializeNow() { Instance(); }

    // Lets a start-up chain treat a global manager like a scene one; creating never takes a frame.
    static engine::Task WaitUntilInitializedButItIsNotSceneSingleton() {
        Instance();
        co_return;
    }

protected:
    static void SetInstance(T instance) { ThisGame().instance.reset(new T(std::move(instance))); }

private:
    struct Slot {
        std::unique_ptr<T> instance;
        bool creating = false;
    };
    static Slot& ThisGame() { return engine::Engine::Current().Local<Slot>(); }

    [[gnu::noinline]] static void Create(Slot& slot) {
        if (slot.creating) {
            throw SingletonCycleException(std::string("Global manager asks for itself while being created: ") +
                                          typeid(T).name());
        }
        slot.creating = true;
        try {
            slot.instance.reset(new T());
        } catch (...) {
            slot.creating = false;
            throw;
        }
        slot.creating = false;
    }
};

} // namespace bridgehold
