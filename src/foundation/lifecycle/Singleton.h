#pragma once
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
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!s_instance) {
            if (s_creating) {
                throw SingletonCycleException(std::string("Global manager asks for itself while being created: ") +
                                              typeid(T).name());
            }
            s_creating = true;
            try {
                s_instance.reset(new T());
            } catch (...) {
                s_creating = false;
                throw;
            }
            s_creating = false;
        }
        return *s_instance;
    }

    static bool IsInitialized() { return s_instance != nullptr; }
    static void InitializeNow() { Instance(); }

    // Lets a start-up chain treat a global manager like a scene one; creating never takes a frame.
    static engine::Task WaitUntilInitializedButItIsNotSceneSingleton() {
        Instance();
        co_return;
    }

    // Each test starts from a fresh engine, so it also needs fresh global managers.
    static void ResetForTests() { s_instance.reset(); }

protected:
    static void SetInstance(T instance) { s_instance.reset(new T(std::move(instance))); }

private:
    inline static std::unique_ptr<T> s_instance;
    inline static bool s_creating = false;
};

} // namespace bridgehold
