/*
 * Checks the life of a manager that is reachable through a static accessor. Creating the component
 * registers it and runs its awake hook at once, its start task runs with the following frames, and
 * destroying it clears the accessor immediately although the object goes later. Other code can
 * wait for a manager that does not exist yet. The hooks record their order in a shared list that
 * the tests compare.
 */
#include "src/foundation/lifecycle/SceneSingleton.h"

#include "tests/engine/core/EngineFixture.h"

#include "engine/core/Engine.h"

#include <string>
#include <vector>

namespace bridgehold {
namespace {

// Shared by all tests in the file and by every manager they create, so the fixture empties it
// before each test.
std::vector<std::string> g_calls;

// Its start task never ends, so the counter tells in how many frames this instance has been
// running.
class WallManager : public SceneSingleton<WallManager> {
public:
    int startedFrames = 0;

protected:
    void OnAwake() override { g_calls.push_back("awake"); }
    engine::Task OnStart() override {
        g_calls.push_back("start");
        for (;;) {
            ++startedFrames;
            co_await engine::NextFrame();
        }
    }
    void OnFinalize() override { g_calls.push_back("finalize"); }
};

// Owner for the waiting tasks, separate from the manager they wait for.
class Probe : public engine::Component {};

// The coroutine keeps a reference to the flag, so the flag must outlive the task.
engine::Task WaitForWall(bool& done) {
    co_await WallManager::WaitUntillInitialized();
    done = true;
}

class SceneSingletonTest : public engine::testing::EngineTest {
protected:
    SceneSingletonTest() { g_calls.clear(); }
    Probe& probe = m_engine.CreateObject("Probe").AddComponent<Probe>();
};

TEST_F(SceneSingletonTest, RegistersOnCreationAndStartsBeforeItsFirstFrame) {
    EXPECT_TRUE(WallManager::NotInitialized());
    WallManager& manager = m_engine.CreateObject("Walls").AddComponent<WallManager>();
    EXPECT_EQ(WallManager::Instance(), &manager);
    EXPECT_TRUE(WallManager::Initialized());
    EXPECT_EQ(g_calls, std::vector<std::string>{"awake"});

    Frames(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"awake", "start"}));
    EXPECT_EQ(manager.startedFrames, 2);
}

// No frame is run here: with a manager present, the task goes through to its end inside StartTask.
TEST_F(SceneSingletonTest, WaitOnARegisteredManagerEndsInTheSameFrame) {
    m_engine.CreateObject("Walls").AddComponent<WallManager>();
    bool done = false;
    probe.StartTask(WaitForWall(done));
    EXPECT_TRUE(done);
}

TEST_F(SceneSingletonTest, WaitOnAMissingManagerEndsOnceItIsCreated) {
    bool done = false;
    probe.StartTask(WaitForWall(done));
    Frames(3);
    EXPECT_FALSE(done);

    m_engine.CreateObject("Walls").AddComponent<WallManager>();
    Frames(1);
    EXPECT_TRUE(done);
}

// Destruction has two stages. Destroy only takes the manager out of reach, and the object is still
// intact right after it, which is why it can be asked whether it is destroyed. The next frame
// finalises and frees it, so the local reference must not be used from then on.
TEST_F(SceneSingletonTest, DestroyedManagerReadsAsNotInitialized) {
    engine::SceneObject& object = m_engine.CreateObject("Walls");
    WallManager& manager = object.AddComponent<WallManager>();
    Frames(1);

    m_engine.Destroy(object);
    EXPECT_TRUE(WallManager::NotInitialized());
    EXPECT_EQ(WallManager::Instance(), nullptr) << "a destroyed manager is never handed out";
    EXPECT_FALSE(manager.IsDestroyed()) << "even while the engine has not torn it down yet";

    Frames(1);
    EXPECT_TRUE(WallManager::NotInitialized());
    EXPECT_EQ(WallManager::Instance(), nullptr) << "a freed instance must not dangle";
    EXPECT_EQ(g_calls.back(), "finalize");
}

// A second manager takes over the accessor but does not stop the first, which runs 1 + 2 = 3
// frames against 2 for the newcomer.
TEST_F(SceneSingletonTest, LaterInstanceWinsAndTheFirstKeepsRunning) {
    WallManager& first = m_engine.CreateObject("Walls").AddComponent<WallManager>();
    Frames(1);
    WallManager& second = m_engine.CreateObject("MoreWalls").AddComponent<WallManager>();
    EXPECT_EQ(WallManager::Instance(), &second);

    Frames(2);
    EXPECT_EQ(first.startedFrames, 3);
    EXPECT_EQ(second.startedFrames, 2);
}

} // namespace
} // namespace bridgehold
