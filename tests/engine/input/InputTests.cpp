/*
 * Drives touch input from finger events up to the widgets that react to them. The fixture writes
 * finger events and button clicks as short strings into one list, so tests can check what happened
 * and in which order. Most tests feed fingers straight to the Input object; the last goes through
 * PointerFingers, which hands out finger numbers to pointer ids and whose calls show up in the
 * same list.
 */
#include "tests/engine/ui/UiFixture.h"

#include "engine/input/Input.h"
#include "engine/input/InputError.h"
#include "engine/input/PointerFingers.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engine::testing {
namespace {

class InputTest : public UiTest {
protected:
    InputTest() {
        subscriptions.push_back(input.OnFingerDown().Subscribe([this](const Finger& f) { events.push_back("down" + std::to_string(f.index)); }));
        subscriptions.push_back(input.OnFingerMove().Subscribe([this](const Finger& f) { events.push_back("move" + std::to_string(f.index)); }));
        subscriptions.push_back(input.OnFingerUp().Subscribe([this](const Finger& f) { events.push_back("up" + std::to_string(f.index)); }));
        subscriptions.push_back(input.OnFingerTap().Subscribe([this](const Finger& f) { events.push_back("tap" + std::to_string(f.index)); }));
    }

    // Clicks go into the same list as the finger events. The name is captured by copy because the
    // callback outlives this call.
    Button& MakeButton(const std::string& name, RectTransform& parent, glm::vec2 position, glm::vec2 size) {
        Button& button = MakeWidget<Button>(name, parent, position, size);
        subscriptions.push_back(button.OnClick().Subscribe([this, name] { events.push_back("click " + name); }));
        return button;
    }

    Input input;
    std::vector<std::string> events;
    // Declared last so that it is destroyed first: the callbacks are gone before the list they
    // write to and the Input they listen to.
    std::vector<Subscription> subscriptions;
};

TEST_F(InputTest, QuickShortTouchesAreTapsAndOthersAreNot) {
    struct Case {
        const char* what;
        std::vector<glm::vec2> path;  // down at the first point, up at the last
        int framesHeld;
        bool tap;
    };
    // What counts is the greatest distance from the start, not the final one: the wobble strays
    // about 21 pixels and is still a tap, while the drag that comes back has been 40 away and is
    // none, though it ends where it began. The time limit lies between 29 and 31 frames.
    const Case cases[] = {
        {"still", {{500, 500}, {500, 500}}, 0, true},
        {"a little wobble", {{500, 500}, {515, 515}, {510, 500}}, 10, true},
        {"a drag", {{500, 500}, {600, 500}}, 10, false},
        {"a drag that comes back", {{500, 500}, {540, 500}, {500, 500}}, 10, false},
        {"held just under the limit", {{500, 500}, {500, 500}}, 29, true},
        {"held too long", {{500, 500}, {500, 500}}, 31, false},
    };
    for (const Case& c : cases) {
        events.clear();
        input.Down(c.path.front());
        Frames(c.framesHeld);
        // Only the points between the first and the last become moves. A path of two points has
        // none, so for "a drag" the new position arrives with Up alone.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) {
            input.Move(c.path[i]);
        }
        input.Up(c.path.back());
        const bool tapped = !events.empty() && events.back() == "tap0";
        EXPECT_EQ(tapped, c.tap) << c.what;
        EXPECT_EQ(events[0], "down0");
        // After a tap the last entry is "tap0" and "up0" is the one before it; otherwise "up0" is
        // last.
        EXPECT_EQ(events[events.size() - (tapped ? 2 : 1)], "up0") << "up comes before the tap";
    }
}

TEST_F(InputTest, FingersAreListedWithWhereTheyAreAndWhetherTheyStartedOverUi) {
    MakeButton("Shop", MakeCanvas("Canvas"), {0, 0}, {200, 200});
    input.Down({100, 100}, 0);
    input.Down({700, 900}, 1);
    input.Move({750, 950}, 1);
    const std::vector<Finger> fingers = input.Fingers();
    ASSERT_EQ(fingers.size(), 2u);
    EXPECT_EQ(fingers[0].index, 0);
    EXPECT_TRUE(fingers[0].startedOverUi);
    EXPECT_TRUE(fingers[0].IsOverUi());
    EXPECT_EQ(fingers[1].index, 1);
    EXPECT_FALSE(fingers[1].startedOverUi);
    EXPECT_EQ(fingers[1].screenPosition, glm::vec2(750, 950));
    EXPECT_EQ(fingers[1].startScreenPosition, glm::vec2(700, 900));

    // This leaves the button, which reaches only to 200. The start flag is fixed at Down, while
    // IsOverUi follows the present position.
    input.Move({300, 300}, 0);
    EXPECT_TRUE(input.FindFinger(0)->startedOverUi) << "a finger keeps where it started";
    EXPECT_FALSE(input.FindFinger(0)->IsOverUi());
    input.Up({300, 300}, 0);
    ASSERT_EQ(input.Fingers().size(), 1u);
    // The remaining finger keeps its index; it does not move down to 0 when finger 0 lifts.
    EXPECT_EQ(input.Fingers()[0].index, 1);
}

TEST_F(InputTest, ImpossibleTouchesAreRefusedWithoutChangingAnything) {
    input.Down({10, 10});
    // Finger 0, the default, is already down, and finger 3 below never went down.
    EXPECT_THROW(input.Down({20, 20}), InputError);
    EXPECT_THROW(input.Move({20, 20}, 3), InputError);
    EXPECT_THROW(input.Up({20, 20}, 3), InputError);
    EXPECT_THROW(input.Move({NAN, 20}), InputError);
    EXPECT_THROW(Input second, InputError);
    EXPECT_EQ(input.Fingers().size(), 1u);
    // The failed second Input must not have taken the first one's place as the current one.
    EXPECT_EQ(&Input::Current(), &input);
}

TEST_F(InputTest, ButtonClicksWhenTheFingerGoesDownAndUpOnIt) {
    RectTransform& canvas = MakeCanvas("Canvas");
    MakeButton("Play", canvas, {0, 0}, {200, 200});
    MakeButton("Quit", canvas, {300, 0}, {200, 200});
    struct Case {
        const char* what;
        glm::vec2 down, up;
        bool clicks;
    };
    // A click needs both ends on the same button. In the third row the finger lifts at x 400,
    // inside Quit, which spans 300 to 500, and still neither button clicks.
    const Case cases[] = {
        {"on it", {100, 100}, {100, 100}, true},
        {"moved but still on it", {20, 20}, {180, 180}, true},
        {"slid off onto another button", {100, 100}, {400, 100}, false},
        {"slid onto it from outside", {700, 700}, {100, 100}, false},
    };
    for (const Case& c : cases) {
        events.clear();
        input.Down(c.down);
        input.Move(c.up);
        input.Up(c.up);
        EXPECT_EQ(std::count(events.begin(), events.end(), "click Play"), c.clicks ? 1 : 0) << c.what;
        EXPECT_EQ(std::count(events.begin(), events.end(), "click Quit"), 0) << c.what;
    }
}

TEST_F(InputTest, DraggingAListScrollsItInsteadOfClickingItsButton) {
    RectTransform& view = MakeBox("List", MakeCanvas("Canvas"), {0, 0}, {500, 1000});
    auto& scroll = view.Object().AddComponent<ScrollRect>();
    // The content is 3000 high in a view of 1000, so 2000 pixels are hidden. Its offset of -2000
    // lines up the top edges, which is position 1, and puts the button at the bottom of the view,
    // under the finger at y 100.
    RectTransform& content = MakeBox("Content", view, {0, -2000}, {500, 3000});
    scroll.SetContent(content);
    MakeButton("Buy", content, {0, 2000}, {500, 300});
    ASSERT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);

    input.Down({250, 100});
    input.Move({250, 110});
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f) << "within the drag threshold nothing scrolls";
    input.Move({250, 300});
    input.Move({250, 500});
    input.Up({250, 500});
    // The finger went from 100 to 500, and 1 - 400/2000 = 0.8. The distance covered inside the
    // threshold counts too, or only 390 would have been scrolled.
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.8f) << "400 of 2000 hidden pixels";
    // The button has travelled 400 up with the content and now spans 400 to 700, so the finger
    // lifts on it at 500. Only the drag keeps it from clicking.
    EXPECT_EQ(std::count(events.begin(), events.end(), "click Buy"), 0);
}

TEST_F(InputTest, SliderFollowsTheFingerInsideAList) {
    RectTransform& view = MakeBox("List", MakeCanvas("Canvas"), {0, 0}, {1000, 500});
    auto& scroll = view.Object().AddComponent<ScrollRect>();
    RectTransform& content = MakeBox("Content", view, {0, 0}, {1000, 2000});
    scroll.SetContent(content);
    auto& slider = MakeWidget<Slider>("Music", content, {100, 100}, {800, 100});

    input.Down({300, 150});
    // The slider runs from x 100 to 900, so 300 gives (300 - 100) / 800 = 0.25. The move below
    // goes past its right end and is held at 1.
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f) << "jumps to the finger";
    input.Move({1100, 400});
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
    input.Up({1100, 400});
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 0.0f) << "the list did not scroll";
}

TEST_F(InputTest, PointersTakeTheLowestFreeFingerAndStrayEventsAreDropped) {
    PointerFingers pointers;
    constexpr PointerFingers::PointerId kTouchA = 7;
    constexpr PointerFingers::PointerId kTouchB = 3;
    const glm::vec2 somewhere{900, 1700};
    input.Down(somewhere, 1);  // a script's finger
    // Finger 1 is taken, so the mouse gets 0 and touch A gets 2. The second Down of A, and the
    // Move and Up of B before its own Down, leave no event.
    pointers.Down(PointerFingers::kMouse, somewhere);
    pointers.Down(kTouchA, somewhere);
    pointers.Down(kTouchA, somewhere);
    pointers.Move(kTouchB, somewhere);
    pointers.Up(kTouchB, somewhere);
    pointers.Up(PointerFingers::kMouse, somewhere);
    // Lifting the mouse freed finger 0, which B now takes, while A keeps 2.
    pointers.Down(kTouchB, somewhere);
    pointers.Move(kTouchA, somewhere);
    EXPECT_EQ(pointers.FingerOf(kTouchA), 2);
    EXPECT_EQ(pointers.FingerOf(kTouchB), 0);
    EXPECT_EQ(pointers.FingerOf(PointerFingers::kMouse), -1);
    EXPECT_EQ(events, (std::vector<std::string>{"down1", "down0", "down2", "up0", "tap0", "down0", "move2"}));
}

} // namespace
} // namespace engine::testing
