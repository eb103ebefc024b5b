/*
 * Checks the behaviour of toggles in a group, sliders, scroll views and the tween helpers for
 * widgets. Toggles and sliders are driven through clicks and setters, and subscribed listeners
 * record the notifications, so the tests see what was reported and in what order as well as the
 * final state. Scroll views are judged by where their content ends up. Input that is not a number
 * is rejected by sliders and scroll views alike, and destroyed objects must drop out of groups and
 * tweens.
 */
#include "UiFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiError.h"
#include "engine/ui/UiTweens.h"

#include <cmath>
#include <string>
#include <vector>

namespace engine::testing {
namespace {

class ToggleGroupTest : public UiTest {
protected:
    ToggleGroupTest() {
        RectTransform& canvas = MakeCanvas("Canvas");
        // The group sits beside the toggles and not above them; a toggle becomes a member through
        // SetGroup.
        group = &CreateObject("Tabs", &canvas.Object()).AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            Toggle& toggle = MakeWidget<Toggle>("Tab" + std::to_string(i), canvas, {i * 100.0f, 0}, {100, 100});
            toggle.SetGroup(group);
            // The index is captured by value, as the loop variable is gone by the time a listener
            // runs. An entry reads "0+" for tab 0 going on and "0-" for it going off.
            subscriptions.push_back(toggle.OnValueChanged().Subscribe([this, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); }));
            tabs.push_back(&toggle);
        }
    }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> tabs;
    std::vector<std::string> changes;
    std::vector<Subscription> subscriptions;
};

TEST_F(ToggleGroupTest, AtMostOneIsOnAndTheOldChoiceGoesFirst) {
    tabs[0]->Click();
    // Tab 0 is reported off before tab 2 is reported on, so a listener that follows the
    // notifications never counts two choices at once.
    tabs[2]->Click();
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+"}));
    EXPECT_FALSE(tabs[0]->IsOn());
    EXPECT_TRUE(tabs[2]->IsOn());

    changes.clear();
    tabs[2]->Click();
    EXPECT_TRUE(changes.empty()) << "the one that is on cannot be clicked off";
    group->SetAllowSwitchOff(true);
    tabs[2]->Click();
    EXPECT_EQ(changes, (std::vector<std::string>{"2-"}));

    changes.clear();
    tabs[1]->SetIsOn(true);
    Toggle& late = MakeWidget<Toggle>("Late", *tabs[0]->Object().GetComponent<RectTransform>()->ParentRect(), {0, 500},
                                      {10, 10});
    // Switched on silently while still outside the group, so two toggles are on at the moment it
    // joins. The newcomer wins and tab 1 reports "1-".
    late.SetIsOnWithoutNotify(true);
    late.SetGroup(group);
    EXPECT_FALSE(tabs[1]->IsOn()) << "a toggle joining while on switches the others off";
    EXPECT_EQ(changes, (std::vector<std::string>{"1+", "1-"}));

    changes.clear();
    tabs[1]->SetInteractable(false);
    // Tab 1 is off by now, so a click that got through would show up as "1+".
    tabs[1]->Click();
    EXPECT_TRUE(changes.empty()) << "a non-interactable toggle ignores clicks";
}

TEST_F(ToggleGroupTest, DestroyedMembersAreForgotten) {
    tabs[0]->SetIsOn(true);
    Destroy(tabs[0]->Object());
    Frames(1);
    // Drops the notes made so far. If the group still remembered the destroyed tab 0, which was
    // on, switching tab 1 on would have to deal with it first.
    changes.clear();
    tabs[1]->SetIsOn(true);
    EXPECT_EQ(changes, (std::vector<std::string>{"1+"}));
}

using SliderTest = UiTest;

TEST_F(SliderTest, ValueStaysInRangeAndWholeWhenAsked) {
    Slider& slider = MakeWidget<Slider>("Volume", MakeCanvas("Canvas"), {100, 100}, {400, 50});
    std::vector<float> seen;
    const engine::Subscription seeing = slider.OnValueChanged().Subscribe([&seen](float v) { seen.push_back(v); });

    slider.SetRange(0, 10);
    slider.SetValue(12);
    slider.SetValue(-3);
    slider.SetWholeNumbers(true);
    slider.SetValue(4.6f);
    // Rounds to 5 like the 4.6 before it, so the value does not change and no third notification
    // for it is recorded. The earlier 12 and -3 were clamped to 10 and 0.
    slider.SetValue(4.9f);
    EXPECT_EQ(seen, (std::vector<float>{10, 0, 5}));
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.5f);

    // The value 5 is clamped to 0.8. Rounding that to 1 would leave the range, so whole numbers
    // give way here.
    slider.SetRange(0.2f, 0.8f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.8f) << "a range without a whole number keeps the plain value";

    EXPECT_THROW(slider.SetRange(2, 1), UiError);
    EXPECT_THROW(slider.SetRange(0, INFINITY), UiError);
    EXPECT_THROW(slider.SetValue(std::nanf("")), UiError);
    // The rejected calls must leave the value as it was.
    EXPECT_FLOAT_EQ(slider.Value(), 0.8f);
}

class ScrollRectTest : public UiTest {
protected:
    ScrollRectTest() {
        RectTransform& view = MakeBox("List", MakeCanvas("Canvas"), {100, 500}, {400, 1000});
        scroll = &view.Object().AddComponent<ScrollRect>();
        // Three times as high as the view, hanging from its top edge.
        SceneObject& contentObject = CreateObject("Content", &view.Object());
        content = &contentObject.AddComponent<RectTransform>();
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        // The anchors span the view's width, so a delta of 0 makes the content as wide as the
        // view. In height they coincide, so 3000 is the full height, of which 2000 does not fit.
        content->SetSizeDelta({0, 3000});
        scroll->SetContent(*content);
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContentWithinItsEnds) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f) << "hanging from the top shows the top";
    // Position 1 is the top and 0 the bottom. At 0 the content is moved up by the hidden 2000,
    // which puts its lower edge on the view's lower edge at y 500.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->ScreenRect()->min.y, 500.0f) << "the bottom of the content at the bottom of the view";
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 1000.0f);

    // From an offset of 1000 this goes to 1500 of 2000, and 1 - 1500 / 2000 = 0.25.
    scroll->Scroll({0, 500});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.25f) << "pushing the content up shows its lower part";
    scroll->Scroll({0, 5000});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f) << "no further than the end";
    scroll->Scroll({300, 0});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0.0f) << "not scrollable sideways";

    scroll->SetVertical(false);
    // Without the block this would move the content back to an offset of 1500 and give 0.25.
    scroll->Scroll({0, -500});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f) << "blocked for fingers";
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f) << "but not for code";

    EXPECT_THROW(scroll->SetVerticalNormalizedPosition(std::nanf("")), UiError);
}

using UiTweenTest = UiTest;

TEST_F(UiTweenTest, TweensReachTheirEndAndNeverWriteADestroyedWidget) {
    RectTransform& canvas = MakeCanvas("Canvas");
    Image& wheel = MakeWidget<Image>("Wheel", canvas, {0, 0}, {100, 100});
    wheel.SetFillAmount(0);
    RectTransform& panel = MakeBox("Panel", canvas, {0, 0}, {100, 100});
    TweenFill(wheel, 1, 0.5f);
    TweenColor(wheel, {0, 0, 0, 0.5f}, 0.5f);
    TweenAnchoredPosition(panel, {-300, 40}, 0.5f);
    // These frames have to cover the 0.5 s of the tweens, so a fixture frame must last at least
    // 0.5 / 31 s, about 1/62 s.
    Frames(31);
    EXPECT_FLOAT_EQ(wheel.FillAmount(), 1.0f);
    EXPECT_EQ(wheel.Color(), glm::vec4(0, 0, 0, 0.5f));
    EXPECT_EQ(panel.AnchoredPosition(), glm::vec2(-300, 40));

    // The handles are kept this time, as they alone can tell what became of the tweens once the
    // widgets are gone. The tweens last 1 s so that they are still under way when their targets
    // are destroyed.
    const Tween fill = TweenFill(wheel, 0, 1);
    const Tween move = TweenAnchoredPosition(panel, {0, 0}, 1);
    Destroy(wheel.Object());
    Destroy(panel.Object());
    Frames(2);
    EXPECT_FALSE(fill.IsActive());
    EXPECT_FALSE(move.IsActive());
}

} // namespace
} // namespace engine::testing
