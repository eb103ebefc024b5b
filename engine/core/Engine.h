#pragma once
#include "engine/core/Application.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Random.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Prefs;

namespace detail {
std::size_t NewLocalSlot();
// Each type kept per engine gets one slot number for the whole process.
template <class T>
std::size_t LocalSlot() {
    static const std::size_t slot = NewLocalSlot();
    return slot;
}
} // namespace detail

struct EngineConfig {
    std::filesystem::path dataFolder = Application::DefaultDataFolder();
    std::uint64_t seed = 0;
};

// Owns everything that lives in the game's scenes and runs the frame, and every piece of state
// of one game: its clocks, its random source and the values kept with Local<T>(). Two engines in
// one process are two independent games. Code reaches its game's engine as Engine::Current():
// an engine is made current when it is created, by each of its frames and when objects are
// created in it; MakeCurrent switches between engines in between.
//
// A frame, in order:
//   1. scene loads advance one stage; components enabled since last frame get Start
//   2. the fixed steps that are due (FixedUpdate, 0.02 s of game time each)
//   3. Update of every active component, then the frame tasks whose waits are over
//   4. tweens
//   5. the simulation pass (the entity world's systems)
//   6. LateUpdate
//   7. drawing
//   8. destroyed objects and components are torn down and freed; unloaded scenes close
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current() {
        if (s_current == nullptr) [[unlikely]] {
            ThrowNoEngine();
        }
        return *s_current;
    }
    static bool HasCurrent() { return s_current != nullptr; }
    void MakeCurrent();

    void Frame(float deltaSeconds);

    // This game's one T, made by its default constructor on first use and destroyed with the
    // engine, after its scene objects, latest made first.
    template <class T>
    T& Local() {
        const std::size_t slot = detail::LocalSlot<T>();
        if (slot < m_locals.size() && m_locals[slot] != nullptr) [[likely]] {
            return *static_cast<T*>(m_locals[slot]);
        }
        auto owned = std::make_unique<LocalOf<T>>();
        T& value = owned->value;
        KeepLocal(slot, std::move(owned), &value);
        return value;
    }

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    SceneObject& Instantiate(const ObjectTemplate& objectTemplate, SceneObject* parent = nullptr,
                             bool worldPositionStays = false);
    SceneObject& Instantiate(std::string_view templateName, SceneObject* parent = nullptr);
    void Destroy(SceneObject& object);
    void Destroy(Component& component);

    // Every live object in creation order (including inactive ones).
    std::vector<SceneObject*> Objects() const;
    SceneObject* FindObject(std::string_view name) const;
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindComponent() const {
        for (const auto& object : m_objects) {
            if (!object->IsDestroyed() && object->ActiveInHierarchy()) {
                if (T* found = object->GetComponent<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    SceneManager& Scenes() { return m_scenes; }
    ObjectTemplates& Templates() { return m_templates; }
    TaskScheduler& Scheduler() { return m_scheduler; }
    TweenManager& Tweens() { return m_tweens; }

    void SetSimulationPass(std::function<void()> pass) { m_simulationPass = std::move(pass); }
    void SetDrawPass(std::function<void()> pass) { m_drawPass = std::move(pass); }

private:
    friend class Application;
    friend class Component;
    friend class SceneObject;
    friend class SceneManager;

    // Hook dispatch, called from components, objects and scenes.
    void OnAttached(Component& component);
    void RefreshActivation(SceneObject& root);
    void RefreshActivation(const std::vector<SceneObject*>& roots);
    void RefreshEnabled(Component& component);
    void OnWoken(Component& component);
    void AwakenScene(Scene& scene);
    void DestroySceneObjects(Scene& scene);

    void RunPendingStarts();
    // The per-frame hooks, each with the running components that may use it, in the order they
    // were attached. A component leaves a list when it stops running or turns out not to
    // override the hook, and comes back when it runs again.
    struct FrameHook {
        void (Component::*hook)();
        unsigned char unusedBit;
        const char* name;
        std::vector<Component*> users;
    };
    static bool IsRunning(const Component& component);
    // Puts the components that started or were enabled again since the last pass on the lists.
    void ListNewlyRunning();
    // Calls the hook on every running component that uses it.
    void CallOnRunning(FrameHook& hook);
    void TearDownDestroyed();
    void Call(Component& component, void (Component::*hook)(), const char* hookName);

    [[noreturn, gnu::cold]] static void ThrowNoEngine();
    struct LocalBase {
        virtual ~LocalBase() = default;
    };
    template <class T>
    struct LocalOf final : LocalBase {
        T value{};
    };
    void KeepLocal(std::size_t slot, std::unique_ptr<LocalBase> owned, void* value);
    void DestroyLocals();

    inline static Engine* s_current = nullptr;
    Time::State m_time;
    Random::State m_random;
    // By slot, for the lookup; and in the order they were made, for their destruction.
    std::vector<void*> m_locals;
    std::vector<std::pair<std::size_t, std::unique_ptr<LocalBase>>> m_madeLocals;

    // Application facts, read through Application.
    std::filesystem::path m_dataFolder;
    std::unique_ptr<Prefs> m_prefs;
    bool m_focused = true;
    bool m_paused = false;
    Event<bool> m_onFocusChanged;
    Event<bool> m_onPauseChanged;
    Application::WallClock m_wallClockAtStart;
    double m_wallClockJumps = 0;

    SceneManager m_scenes;
    ObjectTemplates m_templates;
    TaskScheduler m_scheduler;
    TweenManager m_tweens;
    std::function<void()> m_simulationPass;
    std::function<void()> m_drawPass;

    std::vector<std::shared_ptr<SceneObject>> m_objects;
    FrameHook m_fixedUpdate{&Component::FixedUpdate, Component::kNoFixedUpdate, "FixedUpdate", {}};
    FrameHook m_update{&Component::Update, Component::kNoUpdate, "Update", {}};
    FrameHook m_lateUpdate{&Component::LateUpdate, Component::kNoLateUpdate, "LateUpdate", {}};
    std::vector<Component*> m_newlyRunning;
    std::uint64_t m_attachCount = 0;
    std::vector<Component*> m_startQueue;
    std::vector<SceneObject*> m_destroyedObjects;
    std::vector<Component*> m_destroyedComponents;
    double m_fixedAccumulator = 0;
};

// Shorthands for the current engine.
SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
SceneObject& Instantiate(const ObjectTemplate& objectTemplate, SceneObject* parent = nullptr,
                         bool worldPositionStays = false);
SceneObject& Instantiate(std::string_view templateName, SceneObject* parent = nullptr);
void Destroy(SceneObject& object);
void Destroy(Component& component);

} // namespace engine
