/*
 * Pins down when components receive their hooks and how transforms follow their parents. Recorder
 * components append each hook call to the shared list g_calls; a test changes objects, components
 * or scenes, advances the engine by frames and compares the list with the expected order. Some
 * hooks come at once from calls such as AddComponent or SetEnabled, others only from a frame, so
 * the tests clear the list between the two. The transform tests at the end need no frames and
 * compare positions and rotations directly.
 */
#include "EngineFixture.h"

#include "engine/core/Time.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine::testing {
namespace {

// Shared by the recorders of a test, so the order of entries is the order of calls across
// components.
std::vector<std::string> g_calls;

// Records every hook it receives, prefixed with its name.
class Recorder : public Component {
public:
    // On an active object Awake and OnEnable run inside AddComponent, before the caller can set a
    // label, so those two are recorded under "r". In a template or a loading scene the label is
    // set in time.
    std::string label = "r";

protected:
    void Awake() override { g_calls.push_back(label + ".Awake"); }
    void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
    void Start() override { g_calls.push_back(label + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(label + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(label + ".Update"); }
    void LateUpdate() override { g_calls.push_back(label + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
};

class LifecycleTest : public EngineTest {
protected:
    // The list outlives each test's engine, so entries left by an earlier test are dropped before
    // the body runs.
    LifecycleTest() { g_calls.clear(); }
};

TEST_F(LifecycleTest, HooksRunInOrderAcrossALifetime) {
    SceneObject& object = CreateObject("thing");
    object.AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));

    g_calls.clear();
    // At 50 fixed steps a second, 0.02 seconds is exactly one step, hence the single FixedUpdate.
    Frames(1, 0.02f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));

    g_calls.clear();
    Destroy(object);
    EXPECT_TRUE(g_calls.empty()) << "destruction waits for the end of the frame";
    // A frame of zero seconds adds no game time, so FixedUpdate stays out of the list. The object
    // still gets its Update and LateUpdate before it is taken down.
    Frames(1, 0.0f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, StartOfADisabledComponentWaitsForItsFirstEnable) {
    auto& recorder = CreateObject("thing").AddComponent<Recorder>();
    // Awake and OnEnable have already run inside AddComponent; Start has not, because it waits for
    // a frame.
    recorder.SetEnabled(false);
    Frames(3);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));

    g_calls.clear();
    recorder.SetEnabled(true);
    Frames(1, 0.0f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));

    g_calls.clear();
    // Both hooks run inside these calls, with no frame between them, so a quick off and on is not
    // merged into nothing.
    recorder.SetEnabled(false);
    recorder.SetEnabled(true);
    Frames(1, 0.0f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"}))
        << "Start runs once only";
}

TEST_F(LifecycleTest, InactiveObjectsDeferAwakeUntilActivated) {
    SceneObject& parent = CreateObject("parent");
    // The parent is switched off before the child exists, so the recorder is attached to an object
    // that has never been active.
    parent.SetActive(false);
    SceneObject& child = CreateObject("child", &parent);
    child.AddComponent<Recorder>();
    Frames(1);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());

    parent.SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_calls.clear();
    // Awake is not repeated or undone from here on: a later deactivation brings OnDisable alone.
    parent.SetActive(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable"}));
}

TEST_F(LifecycleTest, TemplateBuildersFinishBeforeAnyAwake) {
    // The builder attaches components while their hooks are held back, which is why its labels
    // already show in the Awake entries. Afterwards Awake runs for the whole tree before the first
    // OnEnable, so an OnEnable can rely on its siblings and children being awake.
    ObjectTemplate tower{"Tower", [](SceneObject& root) {
                             auto& first = root.AddComponent<Recorder>();
                             first.label = "body";
                             g_calls.push_back("built body");
                             CreateObject("Barrel", &root).AddComponent<Recorder>().label = "barrel";
                         }};
    SceneObject& parent = CreateObject("grid");
    parent.GetTransform().SetPosition({10, 0, 0});
    SceneObject& made = Instantiate(tower, &parent);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"built body", "body.Awake", "barrel.Awake", "body.OnEnable",
                                                 "barrel.OnEnable"}));
    // The template sets no position of its own, so the new root sits at the parent's origin, (10,
    // 0, 0).
    EXPECT_EQ(made.GetTransform().Position(), glm::vec3(10, 0, 0)) << "local placement under the parent";
    EXPECT_NE(made.FindChild("Barrel"), nullptr);
}

TEST_F(LifecycleTest, DestroyedObjectsAreDetectableAndTakeTheirChildren) {
    SceneObject& parent = CreateObject("parent");
    SceneObject& child = CreateObject("child", &parent);
    auto& recorder = child.AddComponent<Recorder>();
    // These handles can be asked after the objects are gone, when the plain references above must
    // no longer be used.
    Ref<SceneObject> parentRef = parent.GetRef();
    Ref<SceneObject> childRef = child.GetRef();
    Ref<Recorder> recorderRef = RefTo(recorder);

    Destroy(parent);
    EXPECT_TRUE(childRef.IsAlive()) << "still there until the end of the frame";
    EXPECT_EQ(m_engine.FindObject("child"), nullptr) << "but no longer found";
    Frames(1);
    EXPECT_FALSE(parentRef.IsAlive());
    EXPECT_EQ(childRef.Get(), nullptr);
    EXPECT_EQ(recorderRef.Get(), nullptr);
    EXPECT_TRUE(m_engine.Objects().empty());
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    SceneObject& object = CreateObject("thing");
    auto& recorder = object.AddComponent<Recorder>();
    Destroy(recorder);
    // The second request must not queue the component again; the count below expects a single
    // OnDestroy.
    Destroy(recorder);
    Frames(1);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.OnDestroy"), 1);
    EXPECT_TRUE(object.GetRef().IsAlive());
}

TEST_F(LifecycleTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
    struct Faulty : Component {
        void Update() override { throw std::runtime_error("broken gear"); }
    };
    // Attached before the recorder, so its exception comes first in the Update round and would cut
    // off the recorder's hooks if it escaped.
    CreateObject("faulty").AddComponent<Faulty>();
    CreateObject("fine").AddComponent<Recorder>();
    Frames(1, 0.0f);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "broken gear"));
    // LateUpdate belongs to a later round than the throwing Update, so finding it shows that the
    // frame ran on.
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "r.LateUpdate"), g_calls.end());
}

TEST_F(LifecycleTest, FixedStepsFollowGameTime) {
    CreateObject("thing").AddComponent<Recorder>();
    // Sixty frames of 1/60 second make one second, and at 0.02 seconds a step that is 50 steps,
    // although no frame lines up with a step.
    Frames(60);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.FixedUpdate"), 50) << "one second is 50 fixed steps";

    g_calls.clear();
    // With game time stopped no fixed step falls due, while Update keeps running once per frame.
    Time::SetTimeScale(0);
    Frames(10);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.FixedUpdate"), 0);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.Update"), 10);
}

TEST_F(LifecycleTest, ScenesLoadOverFramesAndUnloadWithTheirObjects) {
    // The recipe has two steps and a frame runs one of them, so progress goes from 0 to 0.5 to 1.
    m_engine.Scenes().Register("Level", SceneRecipe{{
                                            [] { CreateObject("ground").AddComponent<Recorder>().label = "ground"; },
                                            [] { CreateObject("sky").AddComponent<Recorder>().label = "sky"; },
                                        }});
    auto load = m_engine.Scenes().LoadSceneAsync("Level");
    bool completed = false;
    // The subscription has to be kept in a variable: a handler comes off when its Subscription is
    // destroyed.
    const engine::Subscription completion = load->OnCompleted().Subscribe([&] { completed = true; });
    EXPECT_EQ(load->Progress(), 0.0f);

    Frames(1);
    EXPECT_EQ(load->Progress(), 0.5f);
    EXPECT_TRUE(g_calls.empty()) << "no hooks while the scene is loading";
    Frames(1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(load->Progress(), 1.0f);
    // Compares only the first four calls, which leaves out whatever hooks follow in the same
    // frame. Objects built in different steps still wake together, once the last step is done.
    EXPECT_EQ(std::vector<std::string>(g_calls.begin(), g_calls.begin() + 4),
              (std::vector<std::string>{"ground.Awake", "sky.Awake", "ground.OnEnable", "sky.OnEnable"}));
    EXPECT_EQ(m_engine.Scenes().OpenSceneNames(), (std::vector<std::string>{"Test", "Level"}));

    // New objects go into the active scene, so the bird belongs to "Level" and must vanish with
    // it, though no recipe made it.
    m_engine.Scenes().SetActiveScene("Level");
    EXPECT_EQ(CreateObject("bird").GetScene()->Name(), "Level");
    Ref<SceneObject> ground = m_engine.FindObject("ground")->GetRef();
    m_engine.Scenes().UnloadScene("Level");
    Frames(1);
    EXPECT_FALSE(ground.IsAlive());
    EXPECT_EQ(m_engine.FindObject("bird"), nullptr);
    EXPECT_EQ(m_engine.Scenes().OpenSceneNames(), (std::vector<std::string>{"Test"}));
    // An unregistered name fails in the call itself, not in a later frame.
    EXPECT_THROW(m_engine.Scenes().LoadSceneAsync("Nowhere"), SceneError);
}

TEST_F(LifecycleTest, FrameHooksKeepTheOrderOfAttachingThroughDisableAndEnable) {
    std::vector<Recorder*> recorders;
    for (const char* label : {"a", "b", "c"}) {
        recorders.push_back(&CreateObject(label).AddComponent<Recorder>());
        recorders.back()->label = label;
    }
    Frames(1, 0.0f);
    // Takes two components out in two different ways and brings them back in reverse order.
    // Appending on enable would give b, c, a; the expected order is still a, b, c.
    recorders[0]->SetEnabled(false);
    recorders[2]->Object().SetActive(false);
    Frames(1, 0.0f);
    recorders[2]->Object().SetActive(true);
    recorders[0]->SetEnabled(true);

    // Drops the OnEnable entries of the lines above, so that only the frame's own hooks are
    // compared.
    g_calls.clear();
    Frames(1, 0.0f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate",
                                                 "c.LateUpdate"}));
}

// Enables its partner from its own Update, as a pool hands out an object mid-frame.
class Enabler : public Component {
public:
    // Not owned, and used by Update without a check, so it must be set before the first frame.
    Component* partner = nullptr;

protected:
    void Update() override {
        g_calls.push_back("enabler.Update");
        partner->SetEnabled(true);
    }
};

TEST_F(LifecycleTest, AComponentEnabledDuringUpdateJoinsFromTheNextHook) {
    // Attached before the enabler, so its place in the Update round has passed by the time the
    // enabler switches it on.
    auto& recorder = CreateObject("late").AddComponent<Recorder>();
    auto& enabler = CreateObject("enabler").AddComponent<Enabler>();
    enabler.partner = &recorder;
    Frames(1, 0.0f);
    recorder.SetEnabled(false);
    enabler.SetEnabled(true);

    g_calls.clear();
    Frames(1, 0.0f);
    // OnEnable appears right after the enabler's Update because SetEnabled calls it on the spot.
    // The recorder gets no Update this frame but does take part in LateUpdate.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"enabler.Update", "r.OnEnable", "r.LateUpdate"}));
}

// Stops its partner from its own Update, the way it is given.
class Stopper : public Component {
public:
    Component* partner = nullptr;
    // Stops the component when given false and runs it again when given true. The stopper only
    // passes false; the test itself passes true.
    std::function<void(Component&, bool)> setRunning;

protected:
    void Update() override { setRunning(*partner, false); }
};

TEST_F(LifecycleTest, AComponentStoppedByAnEarlierOneMissesTheRestOfTheFrameUntilItRunsAgain) {
    const std::vector<std::pair<std::string, std::function<void(Component&, bool)>>> ways{
        {"disabling it", [](Component& component, bool run) { component.SetEnabled(run); }},
        {"deactivating its object", [](Component& component, bool run) { component.Object().SetActive(run); }},
    };
    for (const auto& [way, setRunning] : ways) {
        SCOPED_TRACE(way);
        // The stopper has to be attached first: its Update must come before the recorder's for the
        // recorder to miss its own in the same frame.
        auto& stopper = CreateObject("stopper").AddComponent<Stopper>();
        auto& recorder = CreateObject("stopped").AddComponent<Recorder>();
        stopper.partner = &recorder;
        stopper.setRunning = setRunning;
        Frames(1, 0.0f);
        EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.Update"), 0);
        EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.LateUpdate"), 0);

        // Without this the stopper would stop the recorder again in the next frame.
        stopper.SetEnabled(false);
        g_calls.clear();
        setRunning(recorder, true);
        Frames(1, 0.0f);
        // Start is absent because it already ran in the first frame, before the stopper's Update.
        EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnEnable", "r.Update", "r.LateUpdate"}));

        Destroy(stopper.Object());
        Destroy(recorder.Object());
        // Destruction needs a frame to finish. Clearing the list after it removes the closing
        // hooks, so the next way starts from an empty list, as its first counts require.
        Frames(1, 0.0f);
        g_calls.clear();
    }
}

// Sleeps after every Update it gets.
class Sleeper : public Recorder {
public:
    void WakeUp() { Wake(); }

protected:
    void Update() override {
        Recorder::Update();
        // Sleeping comes after recording, so the Update that leads to sleep is still in the list
        // while the same frame's LateUpdate is not.
        Sleep();
    }
};

TEST_F(LifecycleTest, ASleepingComponentMissesFrameHooksUntilItWakes) {
    auto& sleeper = CreateObject("sleeper").AddComponent<Sleeper>();
    // The new component starts awake; this frame gives it its first Update, which puts it to
    // sleep.
    Frames(1, 0.0f);
    g_calls.clear();
    Frames(2, 0.0f);
    EXPECT_TRUE(g_calls.empty());

    sleeper.WakeUp();
    Frames(1, 0.0f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Update"})) << "asleep again before LateUpdate";

    g_calls.clear();
    sleeper.SetEnabled(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable"})) << "other hooks do not sleep";
}

TEST_F(LifecycleTest, KeptWorldMatricesFollowEveryMoveAbove) {
    SceneObject& root = CreateObject("root");
    SceneObject& parent = CreateObject("parent", &root);
    SceneObject& child = CreateObject("child", &parent);
    SceneObject& other = CreateObject("other");
    other.GetTransform().SetLocalPosition({0, 0, 9});
    child.GetTransform().SetLocalPosition({1, 0, 0});
    // The moves build on each other: each starts from the state the one before it left. The last
    // one moves a parent the child has already left, which must no longer affect the child.
    const std::vector<std::pair<std::string, std::function<void()>>> moves = {
        {"root moved", [&] { root.GetTransform().SetPosition({3, 0, 0}); }},
        {"parent turned", [&] { parent.GetTransform().SetLocalEulerAngles({0, 90, 0}); }},
        {"parent scaled", [&] { parent.GetTransform().SetLocalScale({2, 1, 1}); }},
        {"child moved", [&] { child.GetTransform().SetLocalPosition({0, 1, 0}); }},
        {"child reparented", [&] { child.GetTransform().SetParent(&other, false); }},
        {"old parent moved", [&] { parent.GetTransform().SetLocalPosition({0, 5, 0}); }},
    };
    // Reading the matrix before each move makes sure there is a kept value that could go stale.
    // Afterwards the matrix and TransformPoint must agree on where the child's origin lies.
    for (const auto& [what, move] : moves) {
        (void)child.GetTransform().LocalToWorld();  // kept from here on
        move();
        const glm::vec3 expected = child.GetTransform().TransformPoint({0, 0, 0});
        // glm stores columns, so index 3 is the translation. After the first move it should be (4,
        // 0, 0): 3 from the root and 1 from the child.
        const glm::vec4 origin = child.GetTransform().LocalToWorld()[3];
        EXPECT_NEAR(origin.x, expected.x, 1e-5) << what;
        EXPECT_NEAR(origin.y, expected.y, 1e-5) << what;
        EXPECT_NEAR(origin.z, expected.z, 1e-5) << what;
    }
}

TEST_F(LifecycleTest, KeptRotationsFollowEveryTurn) {
    SceneObject& root = CreateObject("root");
    SceneObject& parent = CreateObject("parent", &root);
    SceneObject& child = CreateObject("child", &parent);
    SceneObject& other = CreateObject("other");
    other.GetTransform().SetLocalEulerAngles({0, -45, 0});
    parent.GetTransform().SetLocalPosition({1, 0, 2});
    child.GetTransform().SetLocalPosition({0, 3, 0});
    const glm::quat goal = EulerDegrees({10, 30, 0});
    const glm::vec3 point{1, 2, 3};
    const std::vector<std::pair<std::string, std::function<void()>>> turns = {
        {"root turned", [&] { root.GetTransform().SetLocalEulerAngles({0, 90, 0}); }},
        {"parent turned", [&] { parent.GetTransform().SetLocalEulerAngles({30, 0, 0}); }},
        {"parent's world rotation set", [&] { parent.GetTransform().SetRotation(EulerDegrees({0, 0, 60})); }},
        {"child turned", [&] { child.GetTransform().SetLocalEulerAngles({0, 0, 45}); }},
        {"child reparented", [&] { child.GetTransform().SetParent(&other, false); }},
    };
    // Each turn runs with rotations already worked out for the old pose, so one that is not
    // refreshed shows up in the checks below.
    for (const auto& [what, turn] : turns) {
        // Keeps the world rotations on the way up.
        child.GetTransform().SetRotation(goal);
        (void)child.GetTransform().InverseTransformPoint(point);
        turn();
        // Going into local space and back returns the point only if both directions use matching
        // rotations.
        const glm::vec3 there = child.GetTransform().TransformPoint(child.GetTransform().InverseTransformPoint(point));
        EXPECT_NEAR(there.x, point.x, 1e-5) << what;
        EXPECT_NEAR(there.y, point.y, 1e-5) << what;
        EXPECT_NEAR(there.z, point.z, 1e-5) << what;
        // Setting a world rotation has to work against the parents' current rotation; a stale one
        // would make the child miss the goal.
        child.GetTransform().SetRotation(goal);
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
        EXPECT_NEAR(std::abs(glm::dot(child.GetTransform().Rotation(), goal)), 1, 1e-6) << what;
    }
}

TEST_F(LifecycleTest, TransformsComposeThroughParents) {
    SceneObject& parent = CreateObject("parent");
    parent.GetTransform().SetLocalPosition({1, 2, 3});
    parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    SceneObject& child = CreateObject("child", &parent);
    child.GetTransform().SetLocalPosition({1, 0, 0});

    // Scale applies first, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), then (0,
    // 0, -2), and with the parent's (1, 2, 3) added, (1, 2, 1).
    const glm::vec3 world = child.GetTransform().Position();
    EXPECT_NEAR(world.x, 1, 1e-5);
    EXPECT_NEAR(world.y, 2, 1e-5);
    EXPECT_NEAR(world.z, 1, 1e-5) << "a quarter turn about Y takes +X to -Z";

    // Without a parent, local and world position are the same, so the local z must take over the
    // world value 1.
    child.GetTransform().SetParent(nullptr, true);
    EXPECT_NEAR(child.GetTransform().LocalPosition().z, 1, 1e-5) << "world position stays";
    // A transform that was its own parent would make any walk up the hierarchy endless.
    EXPECT_THROW(parent.GetTransform().SetParent(&parent), std::invalid_argument);

    child.GetTransform().LookAt(child.GetTransform().Position() + glm::vec3(0, 0, -5));
    EXPECT_NEAR(child.GetTransform().Forward().z, -1, 1e-5);
}

} // namespace
} // namespace engine::testing
