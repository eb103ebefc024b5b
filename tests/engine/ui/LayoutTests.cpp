/*
 * Checks where rectangles end up on screen: through anchors, pivots, scale and nesting, through a
 * CanvasScaler that adapts to the screen size, and through the camera of a world-space canvas.
 * Each test builds a small hierarchy, changes settings and compares ScreenRect, which gives no
 * rectangle when the canvas cannot be seen, with numbers worked out by hand. The same screen
 * rectangles also decide what WidgetAt finds. Comparisons use SameRect and its small tolerance, as
 * the corners are floating-point results.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ICanvasCamera.h"
#include "engine/ui/UiError.h"
#include "engine/ui/UiHitTest.h"

#include <cmath>

namespace engine::testing {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, ScreenRectsFollowAnchorsPivotsAndNestedParents) {
    RectTransform& canvas = MakeCanvas("Canvas");

    // A panel in the top right corner, pivoted on that corner and moved in from it.
    SceneObject& panelObject = CreateObject("Panel", &canvas.Object());
    auto& panel = panelObject.AddComponent<RectTransform>();
    panel.SetAnchorMin({1, 1});
    panel.SetAnchorMax({1, 1});
    panel.SetPivot({1, 1});
    panel.SetAnchoredPosition({-40, -60});
    // The top right corner sits at (1080 - 40, 1920 - 60) = (1040, 1860), so the panel spans (640,
    // 1560) to (1040, 1860). The expected rectangles below all build on this.
    panel.SetSizeDelta({400, 300});

    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        glm::vec3 scale;
        UiRect expected;
    };
    // The size delta is added to the span between the anchors. For "stretched" that is 400 - 20 by
    // 300 - 40 = 380 by 260, centred, which leaves margins of 10 and 20. For "scaled" the pivot
    // lies at the panel's centre (840, 1710) and stays put while 200 by 100 shrinks to 100 by 50
    // on its left.
    const Case cases[] = {
        // Stretched over the panel with a margin.
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {1, 1, 1}, {{650, 1580}, {1030, 1840}}},
        // A strip along the panel's bottom edge, lifted by 10.
        {"strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 50}, {1, 1, 1}, {{640, 1570}, {1040, 1620}}},
        // Centred, hanging from its top left corner.
        {"hanging", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {10, -20}, {200, 100}, {1, 1, 1}, {{850, 1590}, {1050, 1690}}},
        // Half size about a pivot on its right edge.
        {"scaled", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {0, 0}, {200, 100}, {0.5f, 0.5f, 1}, {{740, 1685}, {840, 1735}}},
    };
    for (const Case& c : cases) {
        SceneObject& object = CreateObject(c.name, &panelObject);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchorMin(c.anchorMin);
        rect.SetAnchorMax(c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetAnchoredPosition(c.anchored);
        rect.SetSizeDelta(c.sizeDelta);
        object.GetTransform().SetLocalScale(c.scale);
        const auto screen = rect.ScreenRect();
        ASSERT_TRUE(screen) << c.name;
        EXPECT_TRUE(SameRect(*screen, c.expected)) << c.name << ": " << *screen;
    }

    // A child of a scaled parent is scaled with it.
    auto& scaled = CreateObject("scaled-child", panelObject.FindChild("scaled")).AddComponent<RectTransform>();
    scaled.SetAnchorMin({0, 0});
    scaled.SetAnchorMax({1, 1});
    // With anchors on the parent's corners and no size delta, the child fills its parent. Its own
    // scale is untouched, so the halved size can come only from the parent.
    scaled.SetSizeDelta({0, 0});
    EXPECT_TRUE(SameRect(*scaled.ScreenRect(), {{740, 1685}, {840, 1735}})) << *scaled.ScreenRect();
}

TEST_F(LayoutTest, AnchoredPosition3DKeepsDepthWhenTheFlatPositionIsSet) {
    RectTransform& canvas = MakeCanvas("Canvas");
    RectTransform& toast = MakeBox("Toast", canvas, {0, 0}, {10, 10});
    toast.SetAnchoredPosition3D({1, 2, 3});
    // The flat setter replaces x and y and must leave the depth of 3 alone.
    toast.SetAnchoredPosition({5, 150});
    EXPECT_EQ(toast.AnchoredPosition3D(), glm::vec3(5, 150, 3));
}

TEST_F(LayoutTest, ScalerFitsTheReferenceScreenToTheRealOne) {
    struct Case {
        glm::vec2 screen;
        float match;
        float factor;
    };
    // Match 0 fits the width and 1 the height of a 1080 by 1920 reference. In between, the factors
    // blend as powers: for 2160 by 960 they are 2 and 0.5, and match 0.5 gives sqrt(2 * 0.5) = 1,
    // where a plain average would give 1.25.
    const Case cases[] = {
        {{1080, 1920}, 0.0f, 1.0f},  {{540, 960}, 0.0f, 0.5f},   {{540, 960}, 1.0f, 0.5f},
        {{1080, 2400}, 0.0f, 1.0f},  {{1080, 2400}, 1.0f, 1.25f}, {{2160, 960}, 0.5f, 1.0f},
        {{2160, 960}, 0.0f, 2.0f},   {{2160, 960}, 1.0f, 0.5f},
    };
    RectTransform& canvas = MakeCanvas("Canvas");
    auto& scaler = canvas.Object().AddComponent<CanvasScaler>();
    // A fixed-size button in the middle of the canvas.
    SceneObject& buttonObject = CreateObject("Button", &canvas.Object());
    auto& button = buttonObject.AddComponent<RectTransform>();
    button.SetSizeDelta({200, 100});
    for (const Case& c : cases) {
        Screen::SetSize(c.screen);
        scaler.SetMatchWidthOrHeight(c.match);
        // Read right after the setters with no frame in between, so the factor may not wait for
        // the next update.
        const float factor = canvas.Object().GetComponent<Canvas>()->ScaleFactor();
        EXPECT_NEAR(factor, c.factor, 1e-5f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
        EXPECT_TRUE(SameRect(*canvas.ScreenRect(), {{0, 0}, c.screen})) << "the canvas covers the screen";
        // The button keeps its centre on the screen's centre and scales about it. For 2160 by 960
        // at match 1 that is (1080, 480) plus and minus (50, 25).
        const UiRect expected{c.screen * 0.5f - glm::vec2(100, 50) * c.factor, c.screen * 0.5f + glm::vec2(100, 50) * c.factor};
        EXPECT_TRUE(SameRect(*button.ScreenRect(), expected)) << *button.ScreenRect();
    }

    // The screen is still 2160 by 960 from the last row, but in this mode its size no longer
    // matters.
    scaler.SetScaleMode(CanvasScaleMode::ConstantPixelSize);
    scaler.SetConstantScaleFactor(2);
    EXPECT_EQ(canvas.Object().GetComponent<Canvas>()->ScaleFactor(), 2.0f);

    EXPECT_THROW(scaler.SetReferenceResolution({0, 1920}), UiError);
    EXPECT_THROW(scaler.SetConstantScaleFactor(-1), UiError);
    EXPECT_THROW(scaler.SetMatchWidthOrHeight(std::nanf("")), UiError);
    EXPECT_THROW(Screen::SetSize({1080, 0}), UiError);
}

// Looks straight down the z axis: one world unit is ten pixels, the world origin is the screen
// centre, and everything lies in front unless its z is at least 10.
class FlatCamera : public Component, public ICanvasCamera {
public:
    // The returned z is the distance ahead of the camera: a point at z 0 gives 10, one at z 12
    // gives -2 and so lies behind it.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const override {
        return {540 + world.x * 10, 960 + world.y * 10, 10 - world.z};
    }
};

TEST_F(LayoutTest, WorldSpaceCanvasIsSeenThroughItsCamera) {
    auto& camera = CreateObject("Camera").AddComponent<FlatCamera>();
    SceneObject& labelObject = CreateObject("Label");
    labelObject.GetTransform().SetLocalPosition({10, 20, 0});
    auto& label = labelObject.AddComponent<RectTransform>();
    // The label is centred on (10, 20), so it spans x 8 to 12 and y 19 to 21 in the world. The
    // camera turns that into 620 to 660 and 1150 to 1170 on screen.
    label.SetSizeDelta({4, 2});
    auto& canvas = labelObject.AddComponent<Canvas>();
    canvas.SetRenderMode(CanvasRenderMode::WorldSpace);

    EXPECT_FALSE(label.ScreenRect()) << "no camera, not on screen";
    canvas.SetWorldCamera(RefTo(camera));
    ASSERT_TRUE(label.ScreenRect());
    EXPECT_TRUE(SameRect(*label.ScreenRect(), {{620, 1150}, {660, 1170}})) << *label.ScreenRect();
    // The button shares the label's rectangle: (640, 1160) is its centre, and x 610 lies just left
    // of its edge at 620.
    auto& button = labelObject.AddComponent<Button>();
    EXPECT_EQ(WidgetAt({640, 1160}), &button);
    EXPECT_EQ(WidgetAt({610, 1160}), nullptr);

    labelObject.GetTransform().SetLocalPosition({10, 20, 12});
    EXPECT_FALSE(label.ScreenRect()) << "behind the camera";

    // Moved back in front first, so that the missing rectangle below can be due only to the
    // destroyed camera.
    labelObject.GetTransform().SetLocalPosition({10, 20, 0});
    Destroy(camera.Object());
    // Gives the destruction a frame to take effect. The canvas still holds its reference to the
    // camera and has to notice that the target is gone.
    Frames(1);
    EXPECT_FALSE(label.ScreenRect()) << "its camera is gone";
}

} // namespace
} // namespace engine::testing
