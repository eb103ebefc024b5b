#include "EngineFixture.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Tweens.h"

#include <string>
#include <vector>

namespace engine::testing {
namespace {

struct Owner : Component {};

class TaskTest : public EngineTest {
protected:
    Owner& NewOwner() { return CreateObject("owner").AddComponent<Owner>(); }
    std::vector<std::string> trace;
};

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
        auto body = [&]() -> Task {
            co_await c.wait();
            resumed = true;
        };
        NewOwner().StartTask(body());
        int frames = 0;
        while (!resumed && frames < 100) {
            Frames(1, c.frameSeconds);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToResume) << c.name;
    }
}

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
    EXPECT_EQ(trace.back(), "late");
}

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

TEST_F(TaskTest, TweensOfADestroyedObjectStopQuietly) {
    SceneObject& logo = CreateObject("logo");
    Tween fade = TweenLocalPosition(logo, {1, 0, 0}, 1.0f);
    Destroy(logo);
    Frames(3);
    EXPECT_FALSE(fade.IsActive());
}

} // namespace
} // namespace engine::testing
