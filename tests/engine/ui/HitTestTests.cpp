/*
 * Checks which widget a touch at a screen point reaches and in which order UI is drawn. The
 * fixture builds one crowded scene, and a table then probes it point by point through WidgetAt and
 * IsPointerOverUi. The two answers differ where something blocks the touch without taking it:
 * there is no widget, yet the point is over UI. Creation order matters throughout, since a later
 * sibling or a later canvas of equal sorting order lies on top.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CutOutMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiHitTest.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace engine::testing {
namespace {

// Overlapping widgets on three canvases; each row of the table below probes one overlap.
class HitTestTest : public UiTest {
protected:
    // Positions are lower left corners relative to the parent, so on a canvas they are screen
    // coordinates. The groups are kept apart so that each probed point meets just the overlap it
    // is meant for.
    HitTestTest() {
        // Created first but sorted above the main canvas.
        RectTransform& overlay = MakeCanvas("Overlay", 1);
        RectTransform& main = MakeCanvas("Main", 0);

        MakeWidget<Button>("Wide", main, {0, 0}, {600, 600});
        // Shares the square from 400 to 600 with Wide; beyond 600 it is alone.
        MakeWidget<Button>("Later", main, {400, 400}, {400, 400});

        MakeWidget<Button>("UnderGreyed", main, {850, 0}, {230, 300});
        // Covers its neighbour exactly, so a touch cannot reach the lower button past an edge.
        MakeWidget<Button>("Greyed", main, {850, 0}, {230, 300}).SetInteractable(false);

        MakeWidget<Button>("UnderCover", main, {0, 700}, {300, 300});
        // Half as wide as the button below: x 50 is covered, x 200 is free.
        MakeWidget<Image>("Cover", main, {0, 700}, {150, 300});

        MakeWidget<Button>("UnderGlass", main, {400, 900}, {300, 200});
        // Two layers lie over UnderGlass and both must let the touch through: an image that has
        // opted out and a text that was left as it is.
        MakeWidget<Image>("Glass", main, {400, 900}, {300, 200}).SetRaycastTarget(false);
        MakeWidget<Text>("Label", main, {400, 900}, {300, 200});

        RectTransform& parent = MakeBox("Parent", main, {0, 1200}, {400, 400});
        parent.Object().AddComponent<Button>();
        // The icon is a raycast target but no button. A touch at (50, 1250) lands on it first and
        // has to be passed up to the Button on its parent.
        MakeWidget<Image>("Icon", parent, {0, 0}, {100, 100});

        MakeWidget<Button>("UnderHidden", main, {500, 1200}, {200, 200});
        MakeWidget<Button>("Hidden", main, {500, 1200}, {200, 200}).Object().SetActive(false);

        MakeWidget<Button>("UnderDisabled", main, {750, 1200}, {200, 200});
        MakeWidget<Button>("Disabled", main, {750, 1200}, {200, 200}).SetEnabled(false);

        MakeWidget<Button>("Behind", main, {800, 1500}, {200, 200});
        MakeWidget<Button>("Popup", overlay, {800, 1500}, {200, 200});

        MakeWidget<Button>("SameOrderEarlier", main, {100, 1700}, {200, 200});
        // Made after the main canvas with the same sorting order 0, so creation order alone
        // decides which of the two buttons is on top.
        RectTransform& sameOrder = MakeCanvas("SameOrder", 0);
        MakeWidget<Button>("SameOrderLater", sameOrder, {100, 1700}, {200, 200});

        // A veil over the lower right corner with a hole over one of two buttons under it.
        RectTransform& veilCanvas = MakeCanvas("VeilCanvas", 3);
        MakeWidget<Button>("UnderVeil", main, {600, 300}, {100, 100});
        MakeWidget<Button>("InHole", main, {750, 300}, {100, 100});
        // Covers x 600 to 1050 and y 250 to 450, and so both buttons made just before. It also
        // lies over the top of the greyed pair, whose probe at y 100 stays clear of it.
        RectTransform& veil = MakeBox("Veil", veilCanvas, {600, 250}, {450, 200});
        veil.Object().AddComponent<Image>();
        // The hole is placed within the veil: 600 + 150 and 250 + 50 put it at (750, 300) with a
        // size of 100, exactly over InHole.
        veil.Object().AddComponent<CutOutMask>().SetHole(RefTo(MakeBox("Hole", veil, {150, 50}, {100, 100})));

        // Has the highest sorting order of all and covers (100, 100). If its disabled canvas still
        // counted, Offstage would take that touch from Wide.
        RectTransform& switchedOff = MakeCanvas("SwitchedOff", 5);
        MakeWidget<Button>("Offstage", switchedOff, {0, 0}, {200, 200});
        switchedOff.Object().GetComponent<Canvas>()->SetEnabled(false);
    }
};

TEST_F(HitTestTest, TopmostWidgetWinsAndCoveringOnesBlock) {
    struct Case {
        glm::vec2 point;
        const char* widget;  // "" when none is hit
        bool overUi;
        const char* why;
    };
    // Wide spans x from 0 to 600, yet the last row expects a miss at x 600: the right edge is
    // outside the rectangle, so neighbours that touch do not both claim a point.
    const Case cases[] = {
        {{100, 100}, "Wide", true, "alone; a switched-off canvas above it does not count"},
        {{500, 500}, "Later", true, "a later sibling is drawn over an earlier one"},
        {{700, 700}, "Later", true, "only the later one is there"},
        {{900, 100}, "", true, "a non-interactable button on top blocks the one below"},
        {{50, 800}, "", true, "a raycast-target image on top blocks"},
        {{200, 800}, "UnderCover", true, "beside the covering image"},
        {{500, 1000}, "UnderGlass", true, "images that are no raycast target and texts let touches through"},
        {{50, 1250}, "Parent", true, "a touch on a button's icon goes to the button"},
        {{300, 1500}, "Parent", true, "the button around the icon"},
        {{600, 1300}, "UnderHidden", true, "an inactive button does not count"},
        {{850, 1300}, "UnderDisabled", true, "a disabled button does not count"},
        {{900, 1600}, "Popup", true, "a higher sorting order is on top, whatever the creation order"},
        {{200, 1800}, "SameOrderLater", true, "with equal orders the later canvas is on top"},
        {{650, 350}, "", true, "a veil blocks what it covers"},
        {{800, 350}, "InHole", true, "its hole lets touches through"},
        {{1000, 1000}, "", false, "nothing there"},
        {{600, 100}, "", false, "the right and top edges belong to the neighbour"},
    };
    for (const Case& c : cases) {
        const Selectable* widget = WidgetAt(c.point);
        // No widget is turned into an empty name, so rows that expect none compare as text like
        // the others.
        EXPECT_EQ(widget != nullptr ? widget->Object().Name() : std::string(), c.widget) << c.why;
        EXPECT_EQ(IsPointerOverUi(c.point), c.overUi) << c.why;
    }
}

TEST_F(HitTestTest, DrawOrderIsSortingOrderThenDepthFirst) {
    std::vector<std::string> names;
    for (const RectTransform* rect : UiDrawOrder()) {
        names.push_back(rect->Object().Name());
    }
    // Gives the index of a name in draw order, or names.size() if it is absent, which the last two
    // checks use to show that an object is not drawn.
    const auto at = [&names](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    EXPECT_LT(at("Parent"), at("Icon"));
    // Icon is a child of Parent and UnderHidden is Parent's next sibling, so this order holds only
    // if children are visited before moving on.
    EXPECT_LT(at("Icon"), at("UnderHidden")) << "children before the parent's later siblings";
    // Overlay was created before the other canvases, so its later place comes from its sorting
    // order 1.
    EXPECT_LT(at("SameOrderLater"), at("Overlay")) << "the higher sorting order last";
    EXPECT_EQ(at("Hidden"), static_cast<std::ptrdiff_t>(names.size())) << "inactive objects are not drawn";
    EXPECT_EQ(at("Offstage"), static_cast<std::ptrdiff_t>(names.size())) << "nor switched-off canvases";
}

} // namespace
} // namespace engine::testing
