/*
 * Checks the coroutine tasks that components run: when their waits end, how nested tasks and
 * handles pass control back, and what stops them. A typical test starts a Task on an Owner,
 * advances the engine by whole frames and compares a flag, a counter or the shared trace with what
 * should have happened by then. StartTask runs a task at once up to the first wait that does not
 * already hold, so some results are checked before a frame has run. Bodies that capture do so by
 * reference, so the lambda and its locals must outlive the task's last resume.
 */
#include "EngineFixture.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Tweens.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::testing {
namespace {

// Adds nothing to Component: the tests need just something that tasks can be started on and that
// can be destroyed.
struct Owner : Component {};

class TaskTest : public EngineTest {
protected:
    Owner& NewOwner() { return CreateObject("owner").AddComponent<Owner>(); }
    // Task bodies append to this as they pass each point, so comparing the whole vector checks the
    // order of events as well as their number.
    std::vector<std::string> trace;
};

// Counts the frames a wait takes. The durations divide evenly: 0.5 s at 0.1 s a frame and 0.25 s
// at 0.05 s a frame both come to 5 frames, while NextFrame takes 1 whatever the frame length.
TEST_F(TaskTest, EachWaitEndsWhenItsTimeComes) {
    struct Case {
        const char* name;
        std::function<WaitAwaiter()> wait;
        float frameSeconds;
        int framesToResume;
    };
    const std::vector<Case> cases = {
        {"next frame", [] { return NextFrame(); }, 1.0f / 60, 1},
        {"game seconds", [] { return WaitForSeconds(0.5f); }, 0.1f, 5},
        {"real seconds", [] { return WaitForSecondsRealtime(0.25f); }, 0.05f, 5},
    };
    for (const auto& c : cases) {
        bool resumed = false;
        // A coroutine lambda reads its captures through the closure object, not through its own
        // frame, so body has to be a named local that lives until the wait has ended.
        auto body = [&]() -> Task {
            co_await c.wait();
            resumed = true;
        };
        NewOwner().StartTask(body());
        int frames = 0;
        // The limit turns a wait that does not end into a failed comparison with 100 frames
        // instead of a hanging test.
        while (!resumed && frames < 100) {
            Frames(1, c.frameSeconds);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToResume) << c.name;
    }
}

// Both waits last 0.1 s and start together, so pausing is the one thing that can separate them.
// The 20 paused frames are enough for the real-time wait; the game-time wait needs the 7 frames
// after the pause is lifted.
TEST_F(TaskTest, GameTimeWaitsFreezeWhilePausedAndRealTimeOnesDoNot) {
    bool game = false;
    bool real = false;
    auto gameWait = [&]() -> Task {
        co_await WaitForSeconds(0.1f);
        game = true;
    };
    auto realWait = [&]() -> Task {
        co_await WaitForSecondsRealtime(0.1f);
        real = true;
    };
    Owner& owner = NewOwner();
    owner.StartTask(gameWait());
    owner.StartTask(realWait());
    Application::SetPaused(true);
    Frames(20);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    Application::SetPaused(false);
    Frames(7);
    EXPECT_TRUE(game);
}

// ready is true from the start, so neither inner call suspends and control runs from StartTask
// through both of them to the end of outer. The frame count of 0 shows that no frame was used on
// the way.
TEST_F(TaskTest, NestedWaitsThatAlreadyHoldCostNoFrame) {
    bool ready = true;
    auto inner = [&]() -> Task {
        co_await WaitUntil([&] { return ready; });
        trace.push_back("inner done");
    };
    auto outer = [&]() -> Task {
        co_await inner();
        co_await inner();
        trace.push_back("outer done");
    };
    NewOwner().StartTask(outer());
    EXPECT_EQ(trace, (std::vector<std::string>{"inner done", "inner done", "outer done"}))
        << "finished inside the call that started it";
    EXPECT_EQ(Time::FrameCount(), 0u);
}

// Here the inner wait really suspends, and outer with it. Once ready is set, a single frame must
// carry both steps: the condition resumes inner, and the end of inner resumes outer in that same
// frame, not one later.
TEST_F(TaskTest, NestedWaitResumesTheAwaiterWhenItEnds) {
    bool ready = false;
    auto inner = [&]() -> Task {
        co_await WaitUntil([&] { return ready; });
        trace.push_back("inner");
    };
    auto outer = [&]() -> Task {
        co_await inner();
        trace.push_back("outer");
    };
    TaskHandle handle = NewOwner().StartTask(outer());
    Frames(3);
    EXPECT_TRUE(trace.empty());
    ready = true;
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"inner", "outer"}));
    EXPECT_TRUE(handle.IsDone());
}

// Waits on a task through its handle instead of nesting it. The watcher stays suspended after 2
// frames, while the 0.05 s wait is still running, and has been resumed by the end of the fourth.
TEST_F(TaskTest, AwaitingAHandleOfAnotherTask) {
    Owner& owner = NewOwner();
    auto slow = [&]() -> Task { co_await WaitForSeconds(0.05f); };
    TaskHandle other = owner.StartTask(slow());
    auto watcher = [&]() -> Task {
        co_await WaitFor(other);
        trace.push_back("saw it end");
    };
    owner.StartTask(watcher());
    Frames(2);
    EXPECT_TRUE(trace.empty());
    Frames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"saw it end"}));
    // A handle of an ended task lets the next await go straight through.
    auto late = [&]() -> Task {
        co_await WaitFor(other);
        trace.push_back("late");
    };
    owner.StartTask(late());
    // Checked without another frame, so the await must have passed inside StartTask.
    EXPECT_EQ(trace.back(), "late");
}

// A condition holds what it captures for as long as its wait lasts and lets go of it exactly once,
// however the wait ends: the condition held, the owner stopped the task or was destroyed, or the
// whole game went down. A shared_ptr's count shows both a release missed and one made twice.
TEST_F(TaskTest, AConditionReleasesWhatItCapturesOnceTheWaitEnds) {
    enum class End { Holds, HeldAlready, OwnerStops, OwnerDestroyed, GameGoesDown };
    // A new engine, gate and task are made for each way of ending, so no count carries over from
    // one case to the next.
    for (const End end : {End::Holds, End::HeldAlready, End::OwnerStops, End::OwnerDestroyed, End::GameGoesDown}) {
        auto gate = std::make_shared<bool>(end == End::HeldAlready);
        const std::string name = "gate " + std::to_string(static_cast<int>(end));
        bool passed = false;
        auto waiting = [&]() -> Task {
            // The name part of the condition holds for every case, so *gate alone decides. The
            // gate and the name are captured by value, which is what makes the shared_ptr count
            // follow the condition's lifetime.
            const auto open = [gate, name] { return *gate && name.starts_with("gate"); };
            co_await WaitUntil(open);
            passed = true;
        };
        auto game = std::make_unique<Engine>(EngineConfig{m_folder, 1});
        game->Scenes().CreateScene("Gate");
        Owner& owner = CreateObject("owner").AddComponent<Owner>();
        owner.StartTask(waiting());
        game->Frame(1.0f / 60);
        // The three holders are the local gate, the open object in the suspended coroutine's frame
        // and the copy kept by the wait. With HeldAlready the task has finished inside StartTask,
        // so there is no suspended frame to count.
        if (end != End::HeldAlready) {
            EXPECT_EQ(gate.use_count(), 3) << name << ": the frame's condition and the wait's copy";
        }
        switch (end) {
        case End::Holds: *gate = true; break;
        case End::HeldAlready: break;
        case End::OwnerStops: owner.StopAllTasks(); break;
        case End::OwnerDestroyed: Destroy(owner.Object()); break;
        // This also destroys the owner, so the reference to it must not be used from here on. The
        // pointer is null afterwards, which the check before the next frame relies on.
        case End::GameGoesDown: game.reset(); break;
        }
        if (game) {
            // The frame is needed for the Holds case to resume its task and for the destruction of
            // the owner's object to take effect.
            game->Frame(1.0f / 60);
        }
        EXPECT_EQ(gate.use_count(), 1) << name;
        EXPECT_EQ(passed, end == End::Holds || end == End::HeldAlready) << name;
        game.reset();
        // Counted again after the engine is gone: a teardown that released the condition a second
        // time would take the count below the one held by the local gate.
        EXPECT_EQ(gate.use_count(), 1) << name;
    }
}

// Both games number their waits from 1, so a frame freed while the other game is current must
// drop its wait in its own game: dropping it in the current one would end a stranger's wait and
// leave its own to resume a freed frame.
TEST_F(TaskTest, AFreedTaskDropsItsWaitInItsOwnGameWhicheverIsCurrent) {
    auto nextFrame = []() -> Task { co_await NextFrame(); };
    // The order matters here: this task's wait belongs to m_engine because the other engine does
    // not exist yet.
    Task kept = nextFrame();
    Engine other(EngineConfig{m_folder, 2});
    other.Scenes().CreateScene("Other");
    bool otherResumed = false;
    auto resumes = [&]() -> Task {
        co_await NextFrame();
        otherResumed = true;
    };
    CreateObject("owner").AddComponent<Owner>().StartTask(resumes());
    // Frees the suspended frame while the other game is current. The two frames that follow show
    // both sides: the other game's wait still resumes its task, and m_engine has no wait left that
    // points at the freed frame.
    kept = Task();
    other.Frame(1.0f / 60);
    m_engine.Frame(1.0f / 60);
    EXPECT_TRUE(otherResumed);
}

// Destruction is not immediate for tasks: 3 ticks before it, one more in the frame that carries it
// out, then none, which gives 4. The handle and the running count show that the endless loop was
// really ended and not just left suspended.
TEST_F(TaskTest, TasksStopWithTheirOwner) {
    int ticks = 0;
    auto ticking = [&]() -> Task {
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    };
    Owner& owner = NewOwner();
    TaskHandle handle = owner.StartTask(ticking());
    Frames(3);
    EXPECT_EQ(ticks, 3);
    Destroy(owner.Object());
    Frames(3);
    EXPECT_EQ(ticks, 4) << "runs in the frame of the destruction, then never again";
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(m_engine.Scheduler().RunningCount(), 0u);
}

// Stops the task while its own body is on the call stack. The body still runs on to its next
// co_await but is not resumed from there, so ticks stays at 2 although 5 frames pass.
TEST_F(TaskTest, ATaskCanStopItsOwnersTasksFromInside) {
    int ticks = 0;
    Owner& owner = NewOwner();
    auto selfStopping = [&]() -> Task {
        for (;;) {
            co_await NextFrame();
            if (++ticks == 2) {
                owner.StopAllTasks();
            }
        }
    };
    owner.StartTask(selfStopping());
    Frames(5);
    EXPECT_EQ(ticks, 2);
}

// The same failing body is run in two ways. Awaited, its exception comes out of the co_await and
// is caught there, giving the one trace entry; started directly, it has no awaiter, and the error
// goes to the log.
TEST_F(TaskTest, AFailingTaskIsLoggedAndItsAwaiterSeesTheError) {
    auto failing = []() -> Task {
        co_await NextFrame();
        throw std::runtime_error("jammed");
    };
    auto awaiting = [&]() -> Task {
        try {
            co_await failing();
        } catch (const std::runtime_error& error) {
            trace.push_back(error.what());
        }
    };
    Owner& owner = NewOwner();
    owner.StartTask(awaiting());
    owner.StartTask(failing());
    Frames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"jammed"}));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "jammed"));
}

// Both ways a tween can end must release the wait. The scale tween runs to its end and leaves
// exactly the target scale; the 100 s move is killed long before its end, and "moved" is still
// recorded one frame later.
TEST_F(TaskTest, WaitingForATweenEndsWhenItCompletesOrIsKilled) {
    SceneObject& logo = CreateObject("logo");
    Tween grow = TweenScale(logo, {2, 2, 2}, 0.1f);
    Tween never = TweenPosition(logo, {0, 5, 0}, 100.0f);
    auto sequence = [&]() -> Task {
        co_await WaitForTween(grow);
        trace.push_back("grown");
        co_await WaitForTween(never);
        trace.push_back("moved");
    };
    NewOwner().StartTask(sequence());
    Frames(6);
    EXPECT_TRUE(trace.empty());
    Frames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"grown"}));
    EXPECT_EQ(logo.GetTransform().LocalScale(), glm::vec3(2, 2, 2));
    KillTweens(logo);
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"grown", "moved"}));
}

// The tween lasts 1 s and its target is gone long before that. Updating it must not touch the
// destroyed object, and it has to become inactive on its own, with no KillTweens call.
TEST_F(TaskTest, TweensOfADestroyedObjectStopQuietly) {
    SceneObject& logo = CreateObject("logo");
    Tween fade = TweenLocalPosition(logo, {1, 0, 0}, 1.0f);
    Destroy(logo);
    Frames(3);
    EXPECT_FALSE(fade.IsActive());
}

} // namespace
} // namespace engine::testing
