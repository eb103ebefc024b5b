/*
 * Runs the frame and the lives of scene objects and components. A component is awakened, enabled
 * and queued for Start, then waits among the newcomers until the next hook pass sorts it into the
 * per-frame lists. Those lists and queues hold raw pointers, while objects own their components,
 * so destruction is only noted when asked for and carried out near the end of Frame, where the
 * pointers are taken out as well. MakeCurrent points the static Time and Random at this engine's
 * state.
 */
#include "engine/core/Engine.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Pre-order list of an object and everything under it.
void CollectTree(SceneObject& root, std::vector<SceneObject*>& out) {
    out.push_back(&root);
    for (SceneObject* child : root.GetTransform().Children()) {
        CollectTree(*child, out);
    }
}

} // namespace

// The counter is shared by the whole process, so a slot number means the same in each engine,
// while the values are kept per engine.
std::size_t detail::NewLocalSlot() {
    static std::size_t slots = 0;
    return slots++;
}

// Becoming current comes first, so Random already points at this engine's state when the seed is
// set.
Engine::Engine(EngineConfig config)
    : m_dataFolder(std::move(config.dataFolder)), m_wallClockAtStart(std::chrono::system_clock::now()) {
    MakeCurrent();
    Random::Seed(config.seed);
}

Engine::~Engine() {
    // Components and kept values may still reach the engine from their destructors (a task
    // frame cancelling its wait, a camera leaving the list), so everything is torn down with
    // this engine current; the one current before comes back afterwards.
    Engine* const before = s_current;
    MakeCurrent();
    m_scheduler.Clear();
    m_tweens.KillAll();
    // The queues and hook lists hold raw pointers to components, so they are emptied before the
    // objects that own those components go.
    m_startQueue.clear();
    for (FrameHook* hook : {&m_fixedUpdate, &m_update, &m_lateUpdate}) {
        hook->users.clear();
    }
    m_newlyRunning.clear();
    m_objects.clear();
    // After the objects, so that a component's destructor can still reach the kept values.
    DestroyLocals();
    if (before != this && before != nullptr) {
        before->MakeCurrent();
    } else {
        // Also taken when this engine was itself the current one: Time and Random fall back to
        // their own states and no longer point into an engine that is going away.
        s_current = nullptr;
        Time::s_state = &Time::s_noEngine;
        Random::s_state = &Random::s_noEngine;
    }
}

void Engine::MakeCurrent() {
    s_current = this;
    Time::s_state = &m_time;
    Random::s_state = &m_random;
}

void Engine::ThrowNoEngine() { throw std::logic_error("no engine is running"); }

// m_locals finds a value by its slot, and m_madeLocals owns it and remembers the order of making.
// Slot 5 in a table of 2 grows it to 6, with null in the slots between.
void Engine::KeepLocal(std::size_t slot, std::unique_ptr<LocalBase> owned, void* value) {
    if (slot >= m_locals.size()) {
        m_locals.resize(slot + 1, nullptr);
    }
    m_locals[slot] = value;
    m_madeLocals.emplace_back(slot, std::move(owned));
}

void Engine::DestroyLocals() {
    // A value's destructor may still read a value made before it, so the latest made goes first.
    while (!m_madeLocals.empty()) {
        auto [slot, owned] = std::move(m_madeLocals.back());
        m_madeLocals.pop_back();
        // Emptied before the value is destroyed, so a lookup from its destructor does not find the
        // dying value. The entry has also left m_madeLocals by now, so a value made meanwhile is
        // simply the next to go.
        m_locals[slot] = nullptr;
        owned.reset();
    }
}

namespace {

// Out of line and cold: the calls of hooks stay small.
[[gnu::noinline, gnu::cold]] void ReportFailedHook(const Component& component, const char* hookName,
                                                   const std::exception& error) {
    Log::Error(std::string(hookName) + " of a component on " + component.Object().Name() + " failed: " + error.what());
}

} // namespace

// Inlined: the frame's hook loops call it a couple of hundred times a frame.
[[gnu::always_inline]] inline void Engine::Call(Component& component, void (Component::*hook)(), const char* hookName) {
    // A failing hook is reported and the frame goes on, as it would for the player.
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        // Only exceptions derived from std::exception stop here; others pass on to the caller.
        ReportFailedHook(component, hookName, error);
    }
}

// ---- creation and hooks ------------------------------------------------------------------------

SceneObject& Engine::CreateObject(std::string name, SceneObject* parent) {
    MakeCurrent();
    // A child joins its parent's scene; without a parent the object goes to the target scene. The
    // engine owns the object, and the caller gets a reference.
    Scene* scene = parent != nullptr ? parent->GetScene() : m_scenes.TargetScene();
    if (scene == nullptr) {
        throw SceneError("cannot create " + name + ": no scene is open");
    }
    auto object = std::make_shared<SceneObject>(std::move(name), scene);
    SceneObject& created = *object;
    m_objects.push_back(std::move(object));
    if (parent != nullptr) {
        created.GetTransform().SetParent(parent, false);
    }
    return created;
}

SceneObject& Engine::Instantiate(const ObjectTemplate& objectTemplate, SceneObject* parent, bool worldPositionStays) {
    MakeCurrent();
    SceneObject& root = CreateObject(objectTemplate.name);
    // Raised for the whole of build and lowered before RefreshActivation goes over the finished
    // tree.
    root.m_building = true;
    if (parent != nullptr) {
        // CreateObject attaches with a fixed false, so the parent is set here, where
        // worldPositionStays can be passed on.
        root.GetTransform().SetParent(parent, worldPositionStays);
    }
    try {
        objectTemplate.build(root);
    } catch (...) {
        root.m_building = false;
        // Destroy only marks the half-built tree; it leaves with the next teardown, and the caller
        // gets the original exception.
        Destroy(root);
        throw;
    }
    root.m_building = false;
    RefreshActivation(root);
    return root;
}

SceneObject& Engine::Instantiate(std::string_view templateName, SceneObject* parent) {
    return Instantiate(m_templates.Get(templateName), parent);
}

void Engine::OnAttached(Component& component) {
    // Numbers rise from 1 and give the order in which components' per-frame hooks run.
    component.m_attachOrder = ++m_attachCount;
    // On an inactive object Awake waits for RefreshActivation.
    if (component.Object().ActiveInHierarchy()) {
        component.m_awoken = true;
        Call(component, &Component::Awake, "Awake");
        RefreshEnabled(component);
    }
}

// Compares what the component should be with m_enabledState and calls OnEnable or OnDisable only
// on a difference, so it may be called after any change, or after none.
void Engine::RefreshEnabled(Component& component) {
    const bool shouldRun = !component.m_destroyed && component.m_awoken && component.m_enabled &&
                           component.Object().ActiveInHierarchy();
    if (shouldRun == component.m_enabledState) {
        return;
    }
    // Set before the hook runs, as the hook may itself change the component. If OnEnable disables
    // it, the nested call sees true against false and runs OnDisable; Start is still queued
    // afterwards, but RunPendingStarts skips it.
    component.m_enabledState = shouldRun;
    component.RefreshRunning();
    if (shouldRun) {
        // One that has not started yet joins the newcomers in RunPendingStarts instead.
        if (component.m_started) {
            m_newlyRunning.push_back(&component);
        }
        Call(component, &Component::OnEnable, "OnEnable");
        if (!component.m_started && !component.m_startQueued) {
            component.m_startQueued = true;
            m_startQueue.push_back(&component);
        }
    } else {
        Call(component, &Component::OnDisable, "OnDisable");
    }
}

void Engine::RefreshActivation(SceneObject& root) { RefreshActivation(std::vector<SceneObject*>{&root}); }

void Engine::RefreshActivation(const std::vector<SceneObject*>& roots) {
    std::vector<SceneObject*> objects;
    for (SceneObject* root : roots) {
        CollectTree(*root, objects);
    }
    // Every Awake runs before any OnEnable, so components can find each other first.
    for (SceneObject* object : objects) {
        if (!object->ActiveInHierarchy()) {
            continue;
        }
        // Goes by index and reads the size anew, since Awake may attach components and move the
        // vector's storage. Those added on an active object were awakened by OnAttached, and
        // m_awoken keeps them from a second Awake.
        for (std::size_t i = 0; i < object->m_components.size(); ++i) {
            Component& component = *object->m_components[i];
            if (!component.m_awoken && !component.m_destroyed) {
                component.m_awoken = true;
                Call(component, &Component::Awake, "Awake");
            }
        }
    }
    for (SceneObject* object : objects) {
        for (std::size_t i = 0; i < object->m_components.size(); ++i) {
            RefreshEnabled(*object->m_components[i]);
        }
    }
}

void Engine::AwakenScene(Scene& scene) {
    // Roots are collected before any hook runs, as a hook may create objects and change m_objects.
    // Passing them together makes the Awakes of the whole scene come before its OnEnables.
    std::vector<SceneObject*> roots;
    for (const auto& object : m_objects) {
        if (object->GetScene() == &scene && object->GetTransform().Parent() == nullptr) {
            roots.push_back(object.get());
        }
    }
    RefreshActivation(roots);
}

void Engine::RunPendingStarts() {
    std::vector<Component*> queue;
    // Components enabled by a Start go into the emptied queue and wait for the next call, so this
    // loop's list does not change under it.
    queue.swap(m_startQueue);
    for (Component* component : queue) {
        component->m_startQueued = false;
        if (component->m_enabledState && !component->m_started && !component->m_destroyed) {
            component->m_started = true;
            component->RefreshRunning();
            m_newlyRunning.push_back(component);
            Call(*component, &Component::Start, "Start");
        }
    }
}

// ---- destruction ---------------------------------------------------------------------------

void Engine::Destroy(SceneObject& object) {
    // The whole tree is marked at once and lookups skip it from then on, but only its top is
    // recorded. Destroying a child after its parent therefore adds nothing.
    if (object.m_destroyed) {
        return;
    }
    std::vector<SceneObject*> tree;
    CollectTree(object, tree);
    for (SceneObject* member : tree) {
        member->m_destroyed = true;
    }
    m_destroyedObjects.push_back(&object);
}

void Engine::Destroy(Component& component) {
    // The component is not marked yet, so it runs on until the teardown. Asking twice records it
    // twice, and the teardown removes the repeat.
    if (!component.m_destroyed) {
        m_destroyedComponents.push_back(&component);
    }
}

void Engine::DestroySceneObjects(Scene& scene) {
    for (const auto& object : m_objects) {
        if (object->GetScene() == &scene && object->GetTransform().Parent() == nullptr) {
            // Destroy marks and records without touching m_objects, so this loop may call it.
            Destroy(*object);
        }
    }
}

void Engine::TearDownDestroyed() {
    // OnDestroy handlers may destroy more, so this runs until nothing is left.
    while (!m_destroyedObjects.empty() || !m_destroyedComponents.empty()) {
        std::vector<Component*> dying;
        auto addDying = [&dying](Component* component) {
            // If a child was destroyed before its parent, both are recorded and the child is
            // collected twice; this check lets its components in once.
            if (!component->m_destroyed) {
                component->m_destroyed = true;
                component->RefreshRunning();
                dying.push_back(component);
            }
        };
        std::vector<Component*> singles;
        singles.swap(m_destroyedComponents);
        // unique drops only neighbours that are equal, so repeats are brought together by sorting.
        std::sort(singles.begin(), singles.end());
        singles.erase(std::unique(singles.begin(), singles.end()), singles.end());
        std::vector<SceneObject*> roots;
        roots.swap(m_destroyedObjects);
        std::vector<SceneObject*> objects;
        for (SceneObject* root : roots) {
            CollectTree(*root, objects);
        }
        for (SceneObject* object : objects) {
            // Children attached after Destroy was called go with their parent too.
            object->m_destroyed = true;
            for (const auto& component : object->m_components) {
                addDying(component.get());
            }
        }
        // Those already marked go with their whole object. What is left are components whose
        // object stays, and which must be taken out of it one by one below.
        std::erase_if(singles, [](const Component* component) { return component->m_destroyed; });
        for (Component* component : singles) {
            addDying(component);
        }
        // Being marked makes RefreshEnabled switch off those still enabled, so every OnDisable of
        // this round runs before its first OnDestroy.
        for (Component* component : dying) {
            RefreshEnabled(*component);
        }
        for (Component* component : dying) {
            if (component->m_awoken) {
                Call(*component, &Component::OnDestroy, "OnDestroy");
            }
            m_scheduler.ReleaseOwnedBy(component);
        }
        auto isDying = [&dying](const Component* component) {
            return std::find(dying.begin(), dying.end(), component) != dying.end();
        };
        // Every component marked destroyed by now is dying: the ones before it have left.
        const auto destroyed = [](const Component* component) { return component->m_destroyed; };
        // The raw pointers leave the lists before the components are released below.
        for (FrameHook* hook : {&m_fixedUpdate, &m_update, &m_lateUpdate}) {
            std::erase_if(hook->users, destroyed);
        }
        std::erase_if(m_newlyRunning, destroyed);
        std::erase_if(m_startQueue, isDying);
        for (Component* component : singles) {
            auto& owned = component->Object().m_components;
            std::erase_if(owned, [component](const auto& held) { return held.get() == component; });
        }
        for (SceneObject* root : roots) {
            // A parent that lives on must not go on listing this child.
            root->GetTransform().DetachFromParent();
        }
        std::erase_if(m_objects, [](const auto& object) { return object->m_destroyed; });
    }
}

// ---- the frame -----------------------------------------------------------------------------

bool Engine::IsRunning(const Component& component) { return component.m_running; }

// Added even if the component is disabled or not started; ListNewlyRunning sorts that out.
void Engine::OnWoken(Component& component) { m_newlyRunning.push_back(&component); }

void Engine::ListNewlyRunning() {
    if (m_newlyRunning.empty()) {
        return;
    }
    std::vector<Component*> newcomers;
    newcomers.swap(m_newlyRunning);
    const auto attachedEarlier = [](const Component* a, const Component* b) { return a->m_attachOrder < b->m_attachOrder; };
    for (Component* component : newcomers) {
        // Dropping it loses nothing: starting, enabling or waking puts it among the newcomers
        // again.
        if (!IsRunning(*component)) {
            continue;
        }
        for (FrameHook* hook : {&m_fixedUpdate, &m_update, &m_lateUpdate}) {
            // Skips hooks known not to be overridden and lists it is already on, as after sleeping
            // and waking within one pass. With unused bits 4 and listed bits 1, only the hook
            // whose bit is 2 takes it. A new component has neither, so it joins all three.
            if (((component->m_unusedHooks | component->m_listedHooks) & hook->unusedBit) == 0) {
                // Keeps the list in attach order: among 2, 5 and 9, number 7 goes in after 5.
                hook->users.insert(std::upper_bound(hook->users.begin(), hook->users.end(), component, attachedEarlier),
                                   component);
                component->m_listedHooks |= hook->unusedBit;
            }
        }
    }
}

void Engine::CallOnRunning(FrameHook& hook) {
    // Components that start or are enabled again during the pass join from the next pass.
    ListNewlyRunning();
    // A hook never changes the lists (only ListNewlyRunning and the teardown do), so the hook's
    // fields and the list's length are read once, not again after every call.
    std::vector<Component*>& users = hook.users;
    const auto method = hook.hook;
    const unsigned char unusedBit = hook.unusedBit;
    const std::size_t count = users.size();
    // Survivors are moved to the front as the loop goes, so the list keeps its order without
    // erasures. Of A, B and C, where B falls asleep, A and C stay and the size becomes 2.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = users[i];
        if (IsRunning(*component)) {
            Call(*component, method, hook.name);
        }
        // Asked again because the hook may have disabled the component or put it to sleep. A
        // default hook sets its unused bit when called, so such a component leaves this list after
        // one call.
        if (IsRunning(*component) && (component->m_unusedHooks & unusedBit) == 0) {
            users[kept++] = component;
        } else {
            component->m_listedHooks &= static_cast<unsigned char>(~unusedBit);
        }
    }
    users.resize(kept);
}

void Engine::Frame(float deltaSeconds) {
    MakeCurrent();
    Time::State& time = m_time;
    // A negative step counts as zero. Real time takes the full step, while game time is capped
    // before scaling, so a long stall does not become one huge step of play.
    const float real = std::max(0.0f, deltaSeconds);
    const float game = m_paused ? 0.0f : std::min(real, Time::kMaximumDeltaTime) * time.timeScale;
    time.unscaledDeltaTime = real;
    time.deltaTime = game;
    time.realTime += real;
    time.gameTime += game;
    m_scheduler.BeginFrame();

    m_scenes.StepLoads();
    // Before the hook passes, so that Start comes ahead of a component's first update.
    RunPendingStarts();

    // What is left below one step carries over to the next frame: 0.05 s at steps of 0.02 s runs
    // two steps and keeps 0.01. While paused nothing is added.
    m_fixedAccumulator += game;
    // A small tolerance keeps 0.02 s steps from drifting a frame late through rounding.
    while (m_fixedAccumulator >= Time::kFixedDeltaTime - 1e-6) {
        m_fixedAccumulator -= Time::kFixedDeltaTime;
        time.inFixedStep = true;
        CallOnRunning(m_fixedUpdate);
        time.inFixedStep = false;
        // Components enabled during the step get their Start before the next step or Update.
        RunPendingStarts();
    }

    CallOnRunning(m_update);
    // Tasks and tweens come after every Update and before the simulation and LateUpdate, which see
    // the positions they have set.
    m_scheduler.ResumeDue();
    m_tweens.Update(game, real);
    if (m_simulationPass) {
        m_simulationPass();
    }
    CallOnRunning(m_lateUpdate);
    if (m_drawPass) {
        m_drawPass();
    }

    // After drawing, so objects destroyed during the frame stay valid memory until here. Objects
    // point at their scene, so scenes close only afterwards.
    TearDownDestroyed();
    m_scenes.CloseUnloaded();
    m_scheduler.Prune();
    ++time.frameCount;
}

// ---- lookups ---------------------------------------------------------------------------------

std::vector<SceneObject*> Engine::Objects() const {
    // A separate list, so the caller may create objects while going through it. Inactive objects
    // are included, unlike in the searches below.
    std::vector<SceneObject*> objects;
    for (const auto& object : m_objects) {
        if (!object->IsDestroyed()) {
            objects.push_back(object.get());
        }
    }
    return objects;
}

// Returns the first match in order of creation, or null. Inactive objects and those marked
// destroyed are passed over, even when the name fits.
SceneObject* Engine::FindObject(std::string_view name) const {
    for (const auto& object : m_objects) {
        if (object->Name() == name && !object->IsDestroyed() && object->ActiveInHierarchy()) {
            return object.get();
        }
    }
    return nullptr;
}

std::vector<SceneObject*> Engine::FindObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (const auto& object : m_objects) {
        if (object->CompareTag(tag) && !object->IsDestroyed() && object->ActiveInHierarchy()) {
            found.push_back(object.get());
        }
    }
    return found;
}

SceneObject& CreateObject(std::string name, SceneObject* parent) {
    return Engine::Current().CreateObject(std::move(name), parent);
}
SceneObject& Instantiate(const ObjectTemplate& objectTemplate, SceneObject* parent, bool worldPositionStays) {
    return Engine::Current().Instantiate(objectTemplate, parent, worldPositionStays);
}
SceneObject& Instantiate(std::string_view templateName, SceneObject* parent) {
    return Engine::Current().Instantiate(templateName, parent);
}
void Destroy(SceneObject& object) { Engine::Current().Destroy(object); }
void Destroy(Component& component) { Engine::Current().Destroy(component); }

} // namespace engine
