/*
 * Checks the animator frame by frame on small hand-made controllers: when clip events fire, how
 * triggers lead from state to state, what speed does to the playhead, how curves write the
 * transform, and which bad data is refused. A test makes its animator through the fixture, which
 * puts it on a new object and records the events it raises in one list. The test then sets
 * triggers or speed, runs frames of a chosen length and compares the state, the normalized time
 * and the recorded events. A trigger needs a following frame to take effect, so the order of calls
 * and frames matters.
 */
#include "tests/engine/core/EngineFixture.h"

#include "engine/animation/AnimationError.h"
#include "engine/animation/Animator.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::testing {
namespace {

// The events come in by value so that their names can be moved into the clip. The clip is filled
// while still mutable and handed out as const.
std::shared_ptr<const AnimationClip> Clip(std::string name, float length, bool looping,
                                          std::vector<AnimationEvent> events = {}) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length, looping);
    for (auto& event : events) {
        clip->AddEvent(event.time, std::move(event.name));
    }
    return clip;
}

// A turret-like set of states: idle loops, a shot returns to idle, a merge holds its last frame.
std::shared_ptr<const AnimatorController> TowerController() {
    // A state's third field names the state that follows the end of its clip, which brings Shoot
    // back to Idle with no trigger. Idle alone listens for the Shoot trigger, while Merge1 can be
    // entered from whichever state is current.
    return std::make_shared<AnimatorController>(
        "Idle",
        std::vector<AnimatorState>{
            {"Idle", Clip("Idle", 1.0f, true), ""},
            {"Shoot", Clip("Shoot", 0.5f, false, {{0.25f, "Flash"}}), "Idle"},
            {"Merge1", Clip("Merge1", 1.0f, false, {{1.0f, "DestroyThis"}}), ""},
        },
        std::vector<AnimatorTransition>{
            {"Idle", "Shoot", "Shoot"},
            {std::string(AnimatorController::kAnyState), "Merge1", "Merge1"},
        });
}

class AnimatorTest : public EngineTest {
protected:
    Animator& Make(std::shared_ptr<const AnimatorController> controller) {
        Animator& animator = CreateObject("tower").AddComponent<Animator>(std::move(controller));
        // The recorder subscribes before a test can add its own handler or run a frame, so no
        // event raised by a frame is missed.
        subscriptions.push_back(animator.OnClipEvent().Subscribe([this](const std::string& name) { events.push_back(name); }));
        return animator;
    }
    Animator& MakeWithOneClip(std::shared_ptr<const AnimationClip> clip) {
        // The name is copied out first: the clip is moved away while the controller's arguments
        // are being built, and C++ leaves the order of function arguments open.
        const std::string name = clip->Name();
        return Make(std::make_shared<AnimatorController>(name, std::vector<AnimatorState>{{name, std::move(clip), ""}}));
    }

    std::vector<std::string> events;
    // Declared after the event list and so destroyed before it: the recording handler writes to
    // that list.
    std::vector<Subscription> subscriptions;
};

struct EventCase {
    const char* label;
    bool looping;
    float speed;
    float frameSeconds;
    int frames;
    int expectedFirings;
};

TEST_F(AnimatorTest, ClipEventFiresOncePerPassOfThePlayhead) {
    const EventCase cases[] = {
        {"before its time", true, 1, 0.125f, 3, 0},
        {"reaching its time exactly", true, 1, 0.125f, 4, 1},
        {"later in the same pass", true, 1, 0.125f, 7, 1},
        {"once per loop", true, 1, 0.125f, 12, 2},
        {"a long frame jumping over it", true, 1, 0.3125f, 2, 1},
        {"one frame spanning three passes", true, 10, 0.25f, 1, 3},
        {"double speed", true, 2, 0.125f, 2, 1},
        {"a non-looping clip holding its end", false, 1, 0.25f, 20, 1},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.label);
        // One fixture serves every case, so the list still holds the previous case's events.
        events.clear();
        Animator& animator = MakeWithOneClip(Clip("Spin", 1.0f, c.looping, {{0.5f, "Puff"}}));
        animator.SetSpeed(c.speed);
        Frames(c.frames, c.frameSeconds);
        EXPECT_EQ(events, std::vector<std::string>(c.expectedFirings, "Puff"));
        // The old animator goes before the next case starts, and the frame of zero seconds lets
        // the engine run once without moving time on.
        Destroy(animator.Object());
        Frames(1, 0.0f);
    }
}

TEST_F(AnimatorTest, TriggerLeadsToItsStateWhichReturnsWhenTheClipEnds) {
    Animator& animator = Make(TowerController());
    Frames(2, 0.125f);
    animator.SetTrigger("Shoot");
    Frames(1, 0.125f);
    EXPECT_TRUE(animator.IsInState("Shoot"));
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.0f) << "a triggered state starts at its beginning";

    // The frame that entered Shoot left it at 0, so three more frames make 0.375 of its 0.5
    // seconds, or 0.75. The fourth reaches the end and goes on to Idle within the same frame.
    // Flash, at 0.25, was passed once on the way.
    Frames(3, 0.125f);
    EXPECT_EQ(animator.CurrentStateName(), "Shoot");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.75f);
    Frames(1, 0.125f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_EQ(events, std::vector<std::string>{"Flash"});
}

TEST_F(AnimatorTest, TriggerWaitsForAStateThatListensForIt) {
    Animator& animator = Make(TowerController());
    animator.SetTrigger("Shoot");
    Frames(1, 0.125f);
    // Shoot has no transition for this trigger, so it stays set through the four frames that play
    // out the 0.5 seconds. Arriving in Idle does not use it yet; the frame after that does.
    animator.SetTrigger("Shoot");
    Frames(4, 0.125f);
    ASSERT_TRUE(animator.IsInState("Idle")) << "the shot has ended";
    Frames(1, 0.125f);
    EXPECT_TRUE(animator.IsInState("Shoot")) << "the trigger fired during the shot is used now";

    animator.Play("Idle");
    animator.SetTrigger("Shoot");
    // A trigger taken back before a frame could use it leaves no trace, even in the state that
    // listens for it.
    animator.ResetTrigger("Shoot");
    Frames(3, 0.125f);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

// Merge1 interrupts Shoot at its very start, before the Flash at 0.25, so that event must not show
// up in the list. The 20 frames then run 5 seconds over a clip of 1 second, and its end is held
// without firing its event again.
TEST_F(AnimatorTest, AnyStateTransitionAndAHeldLastFrame) {
    Animator& animator = Make(TowerController());
    animator.SetTrigger("Shoot");
    Frames(1, 0.125f);
    animator.SetTrigger("Merge1");
    Frames(1, 0.125f);
    ASSERT_TRUE(animator.IsInState("Merge1"));
    Frames(20, 0.25f);
    EXPECT_TRUE(animator.IsInState("Merge1"));
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1.0f);
    EXPECT_EQ(events, std::vector<std::string>{"DestroyThis"}) << "an event at the very end fires once";
}

TEST_F(AnimatorTest, SpeedZeroFreezesThePlayhead) {
    Animator& animator = MakeWithOneClip(Clip("Spin", 1.0f, true, {{0.5f, "Puff"}}));
    Frames(1, 0.25f);
    animator.SetSpeed(0);
    Frames(10, 0.25f);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.25f);
    EXPECT_TRUE(events.empty());
    // The playhead goes on from the 0.25 where it froze, so one more frame lands on the event at
    // 0.5. Had the ten frozen frames been counted, it would stand elsewhere.
    animator.SetSpeed(1);
    Frames(1, 0.25f);
    EXPECT_EQ(events, std::vector<std::string>{"Puff"});
}

TEST_F(AnimatorTest, HandlerSwitchingStateDropsTheOldClipsRemainingEvents) {
    auto clip = Clip("Merge2", 1.0f, false, {{0.1f, "Hide"}, {0.2f, "Smoke"}});
    Animator& animator = Make(std::make_shared<AnimatorController>(
        "Merge2", std::vector<AnimatorState>{{"Merge2", clip, ""}, {"Idle", Clip("Idle", 1.0f, true), ""}}));
    // A frame of 0.25 passes both Hide at 0.1 and Smoke at 0.2. The switch made while Hide is
    // being handled must drop Smoke, and the rest of the frame must not carry over into Idle,
    // which therefore stands at 0.
    subscriptions.push_back(animator.OnClipEvent().Subscribe([&animator](const std::string& name) {
        if (name == "Hide") {
            animator.Play("Idle");
        }
    }));
    Frames(1, 0.25f);
    EXPECT_EQ(events, std::vector<std::string>{"Hide"});
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, CurvesDriveTheLocalTransformFromTheFirstFrameOfTheirState) {
    auto appear = std::make_shared<AnimationClip>("Appear", 1.0f);
    appear->AddCurve(AnimationCurve(AnimatedProperty::LocalScale, {{0.0f, 0.0f}, {1.0f, 1.0f}}));
    appear->AddCurve(AnimationCurve(AnimatedProperty::LocalPositionY, {{0.5f, 2.0f}}));
    Animator& animator = MakeWithOneClip(appear);
    const Transform& transform = animator.GetTransform();
    // No frame has run yet: the first key's value must already be in place, or the object would
    // show at full size for a moment.
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 0.0f);

    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(transform.LocalScale().y, 0.25f);
    // The lone key lies at 0.5 but the playhead is at 0.25, so its value holds before its time as
    // well.
    EXPECT_FLOAT_EQ(transform.LocalPosition().y, 2.0f) << "a single key holds its value";
    // By now 2.75 seconds have passed. A looping clip would stand at 0.75, so the scale of 1 also
    // shows that a clip made without the looping argument holds its end.
    Frames(10, 0.25f);
    EXPECT_FLOAT_EQ(transform.LocalScale().z, 1.0f);
}

TEST_F(AnimatorTest, BadDataIsRefusedWithAnAnimationError) {
    Animator& animator = Make(TowerController());
    auto idle = Clip("Idle", 1.0f, true);
    // Each case is wrapped in a function so that its exception is thrown inside the check below
    // and not while this table is built.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"clip without length", [] { AnimationClip("Empty", 0.0f); }},
        {"event past the clip's end", [] { AnimationClip("Short", 1.0f).AddEvent(1.5f, "Late"); }},
        {"curve keys out of order", [] { AnimationCurve(AnimatedProperty::LocalScale, {{1.0f, 0.0f}, {0.5f, 1.0f}}); }},
        {"unknown default state", [&] { AnimatorController("Run", {{"Idle", idle, ""}}); }},
        {"state without clip", [] { AnimatorController("Idle", {{"Idle", nullptr, ""}}); }},
        {"state defined twice", [&] { AnimatorController("Idle", {{"Idle", idle, ""}, {"Idle", idle, ""}}); }},
        {"next state unknown", [&] { AnimatorController("Idle", {{"Idle", idle, "Run"}}); }},
        {"transition to an unknown state", [&] { AnimatorController("Idle", {{"Idle", idle, ""}}, {{"Idle", "Go", "Run"}}); }},
        {"playing an unknown state", [&] { animator.Play("Run"); }},
        {"an unknown trigger", [&] { animator.SetTrigger("Jump"); }},
        {"a negative speed", [&] { animator.SetSpeed(-1); }},
    };
    for (const auto& [label, action] : cases) {
        EXPECT_THROW(action(), AnimationError) << label;
    }
    // The refused Play, trigger and speed came from this same animator, and it must be left in the
    // state it was in.
    EXPECT_TRUE(animator.IsInState("Idle"));
}

} // namespace
} // namespace engine::testing
