// The UI shell: the registry's panels, the sliding bars, the toast, the warning, tabbed windows
// and the attention markers, on a bare engine with only the widgets they move.
#include "tests/engine/core/EngineFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "src/game/GameplayManager.h"
#include "src/presentation/BottomPanelView.h"
#include "src/presentation/BounceNotification.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/presentation/LoadingView.h"
#include "src/presentation/PagesPanelBaseView.h"
#include "src/presentation/ToastView.h"
#include "src/presentation/TopPanelView.h"
#include "src/presentation/UIManager.h"
#include "src/presentation/WarningPanelView.h"
#include "src/presentation/WarningScreenView.h"

#include <string>
#include <vector>

namespace bridgehold {
namespace {

// A window or mode of a later part of the game, as the registry sees it.
class PanelDouble : public engine::Component, public IPanelView {
public:
    bool open = false;
    // Counts the calls, so that closing a panel that was already shut can be told from leaving it
    // alone.
    int closes = 0;
    bool IsOpen() const override { return open; }
    void Close() override {
        ++closes;
        open = false;
    }
};

// Records what a tabbed window tells its page. The active flag changes only through the two calls,
// so it shows which of them came last.
class PageDouble : public engine::Component, public IPage {
public:
    bool active = false;
    int windowOpens = 0;
    void Activate() override { active = true; }
    void Deactivate() override { active = false; }
    void OnWindowOpen() override { ++windowOpens; }
    void OnWindowClose() override {}
};

// Gives the tests a public way to announce the opening, which the base class otherwise leaves to
// the window itself.
class WindowDouble : public PagesPanelBaseView<PageDouble> {
public:
    void Open() { InvokeOnWindowOpen(); }
};

// A gameplay manager whose tutorial flag the test sets.
class TutorialGameplay : public GameplayManager {
public:
    void SetTutorial(bool running) { m_isTutorial = running; }
};

// Provides the registry, the UI manager and an empty canvas. A test builds the widgets it needs
// and assigns them to the views' references by hand, in place of a loaded scene.
class ShellTest : public engine::testing::EngineTest {
protected:
    ShellTest() {
        engine::SceneObject& managers = m_engine.CreateObject("Managers");
        m_references = &managers.AddComponent<GlobalReferenceManager>();
        m_ui = &managers.AddComponent<UIManager>();
        m_canvas = &m_engine.CreateObject("Canvas");
        m_canvas->AddComponent<engine::RectTransform>();
        m_canvas->AddComponent<engine::Canvas>();
    }

    // The widget gets its size from the size delta and stays at the default anchored position,
    // which the sliding tests later compare against.
    engine::SceneObject& Box(const std::string& name, engine::SceneObject& parent, glm::vec2 size) {
        engine::SceneObject& box = m_engine.CreateObject(name, &parent);
        box.AddComponent<engine::RectTransform>().SetSizeDelta(size);
        return box;
    }
    // The object must already have a RectTransform, as those from Box() do, because the result is
    // dereferenced without a check.
    engine::RectTransform& Rect(engine::SceneObject& object) { return *object.GetComponent<engine::RectTransform>(); }
    // Converts to whole frames at 60 a second. Adding 0.5 before the cast rounds to the nearest
    // frame, so 0.05 seconds gives 3 frames and a product slightly under a whole number does not
    // lose one.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    GlobalReferenceManager* m_references = nullptr;
    UIManager* m_ui = nullptr;
    engine::SceneObject* m_canvas = nullptr;
};

TEST_F(ShellTest, CloseAllPanelsClosesExactlyTheOpenOnesAndAnyOneOpenCountsAsUiOpen) {
    std::vector<PanelDouble*> panels;
    // Fills the registry's six slots in a fixed order; the indices used below follow it, with the
    // shop at 1 and the grid upgrade mode at 4.
    for (engine::Ref<IPanelView>* slot :
         {&m_references->m_settings, &m_references->m_shop, &m_references->m_premiumShop, &m_references->m_prestige,
          &m_references->m_gridUpgradeMode, &m_references->m_repairMode}) {
        auto& panel = m_engine.CreateObject("Panel").AddComponent<PanelDouble>();
        *slot = engine::RefTo(panel);
        panels.push_back(&panel);
    }
    EXPECT_FALSE(m_references->IsUIOpen());
    panels[1]->open = true;
    EXPECT_TRUE(m_references->IsUIOpen()) << "the shop alone is open";
    panels[4]->open = true;

    m_references->CloseAllPanels();
    // Only the two opened panels are told to close. The others stay at zero, so closing is not
    // simply sent to everyone.
    const std::vector<int> expected{0, 1, 0, 0, 1, 0};
    for (std::size_t i = 0; i < panels.size(); ++i) {
        EXPECT_EQ(panels[i]->closes, expected[i]) << "panel " << i;
    }
    EXPECT_FALSE(m_references->IsUIOpen());

    // Empties the slot although the panel object still exists, which leaves the registry with a
    // reference to nothing.
    m_references->m_shop = {};
    m_references->CloseAllPanels();
    EXPECT_FALSE(m_references->IsUIOpen()) << "a view the scene does not have yet is skipped";
}

TEST_F(ShellTest, TheBarsSlideToTheirPlacesAndAStaleCompletionNeverHidesThem) {
    engine::SceneObject& upper = Box("Upper", *m_canvas, {1080, 1920});
    auto& top = upper.AddComponent<TopPanelView>();
    top.m_upperCanvas = upper.GetRef();
    // The bar's height decides where it comes to rest: half of 600 gives the -300 expected below,
    // and half of the bottom bar's 400 gives 200.
    top.m_topBar = engine::RefTo(Rect(Box("TopBar", upper, {1080, 600})));
    engine::SceneObject& lower = Box("Lower", *m_canvas, {1080, 1920});
    auto& bottom = lower.AddComponent<BottomPanelView>();
    bottom.m_bottomCanvas = lower.GetRef();
    engine::SceneObject& bar = Box("BottomBar", lower, {1080, 400});
    bottom.m_bottomBar = engine::RefTo(Rect(bar));
    // The repair button is a child of the lower canvas, so it disappears whenever that canvas is
    // switched off, wherever it has slid to.
    engine::SceneObject& repair = Box("Repair", lower, {200, 180});
    bottom.m_repairButton = engine::RefTo(Rect(repair));

    top.MoveOut();
    bottom.MoveOutWithButtons();
    // Half a second is longer than the slide, so the completion that switches the canvases off has
    // run by the checks.
    Seconds(0.5f);
    EXPECT_EQ(top.m_topBar->AnchoredPosition(), glm::vec2(0, 0));
    EXPECT_FALSE(upper.ActiveInHierarchy());
    EXPECT_EQ(bar.GetComponent<engine::RectTransform>()->AnchoredPosition(), glm::vec2(0, 0));
    EXPECT_FALSE(lower.ActiveInHierarchy());
    EXPECT_FLOAT_EQ(Rect(repair).AnchoredPosition().y, BottomPanelView::ButtonHiddenY);

    top.MoveIn();
    bottom.MoveInWithButtons();
    Seconds(0.5f);
    EXPECT_EQ(top.m_topBar->AnchoredPosition(), glm::vec2(0, -300));
    EXPECT_TRUE(upper.ActiveInHierarchy());
    EXPECT_EQ(Rect(bar).AnchoredPosition(), glm::vec2(0, 200));
    EXPECT_TRUE(repair.ActiveInHierarchy());
    EXPECT_FLOAT_EQ(Rect(repair).AnchoredPosition().y, BottomPanelView::ButtonShownY);

    // Out and back in again before the way out has ended: its completion must not fire.
    bottom.MoveOutWithButtons();
    // Six frames, which is still in the middle of the way out. The half second after the turn is
    // long enough for the old completion to have switched the canvas off, had it survived.
    Seconds(0.1f);
    bottom.MoveInWithButtons();
    Seconds(0.5f);
    EXPECT_TRUE(lower.ActiveInHierarchy());
    EXPECT_TRUE(repair.ActiveInHierarchy());
    EXPECT_EQ(Rect(bar).AnchoredPosition(), glm::vec2(0, 200));

    // The bar leaves but the canvas has to stay active, since switching it off would take the
    // repair button with it.
    bottom.MoveOutWithoutButtons();
    Seconds(0.5f);
    EXPECT_EQ(Rect(bar).AnchoredPosition(), glm::vec2(0, 0));
    EXPECT_TRUE(lower.ActiveInHierarchy()) << "the mode buttons stay usable";
    EXPECT_FLOAT_EQ(Rect(repair).AnchoredPosition().y, BottomPanelView::ButtonShownY);
}

TEST_F(ShellTest, AToastDropsWhatComesWhileItShowsAndShowsTheNextOneAfterwards) {
    engine::SceneObject& canvas = Box("ToastCanvas", *m_canvas, {1080, 1920});
    engine::SceneObject& panel = Box("Panel", canvas, {900, 120});
    auto& toast = canvas.AddComponent<ToastView>();
    toast.m_toastCanvas = canvas.GetRef();
    toast.m_panelImage = engine::RefTo(panel.AddComponent<engine::Image>());
    toast.m_infoText = engine::RefTo(Box("Info", panel, {900, 120}).AddComponent<engine::Text>());
    // The canvas starts hidden, so its being visible later is the toast's own doing.
    canvas.SetActive(false);

    toast.ShowPanel("NO MORE SPACE FOR TOWERS");
    Seconds(1);
    // Arrives one second into the first toast and is dropped, not queued: once the first has gone,
    // nothing is shown until a new call.
    toast.ShowPanel("SECOND");
    EXPECT_EQ(toast.ShownText(), "NO MORE SPACE FOR TOWERS");
    // The toast runs for 0.21 + 2.5 seconds, of which one has passed; the last 0.1 is a margin.
    // That makes 1.81 seconds, or 109 frames.
    Seconds(0.21f + 2.5f - 1 + 0.1f);
    EXPECT_FALSE(toast.ShownText()) << "gone after its rise and fade";
    EXPECT_FALSE(canvas.ActiveInHierarchy());

    toast.ShowPanel("SECOND");
    Frames(1);
    EXPECT_EQ(toast.ShownText(), "SECOND");
    EXPECT_TRUE(canvas.ActiveInHierarchy());
    // The first toast left the image faded out. Unless the colour is restored, the second would be
    // active but not visible.
    EXPECT_EQ(toast.m_panelImage->Color(), glm::vec4(1)) << "faded in again";
}

TEST_F(ShellTest, TheWarningScreenMakesRoomAndItsPanelButtonTakesItDown) {
    engine::SceneObject& money = Box("Money", *m_canvas, {1080, 120});
    m_references->m_moneyPanel = money.GetRef();
    engine::SceneObject& center = Box("Center", *m_canvas, {1080, 1920});
    m_ui->m_centerOfCanvas = center.GetRef();
    // Switched off beforehand, so the warning has to turn on the shared centre as well as its own
    // screen to be seen.
    center.SetActive(false);
    engine::SceneObject& screen = Box("Warning", center, {1080, 1920});
    // The view sits on the canvas and not on the screen it controls, so it stays active while that
    // screen is hidden.
    auto& warning = m_canvas->AddComponent<WarningScreenView>();
    warning.m_warningScreen = screen.GetRef();
    m_references->m_warningScreen = engine::RefTo(warning);
    auto& close = Box("Close", screen, {300, 120}).AddComponent<engine::Button>();
    screen.AddComponent<WarningPanelView>().m_closeButton = engine::RefTo(close);
    screen.SetActive(false);
    Frames(1);

    warning.WarningScreenActivate();
    EXPECT_TRUE(warning.IsUp());
    EXPECT_TRUE(center.ActiveInHierarchy());
    EXPECT_FALSE(money.ActiveInHierarchy());
    // The panel view first becomes active together with the screen, and this frame lets it start
    // before its button is clicked.
    Frames(1);
    close.OnClick().Invoke();
    EXPECT_FALSE(warning.IsUp());
    EXPECT_FALSE(center.ActiveInHierarchy());
    EXPECT_TRUE(money.ActiveInHierarchy());
}

TEST_F(ShellTest, TheLoadingScreenGoesIntoTheCentreOfTheCanvasAndLeavesWithIt) {
    engine::SceneObject& center = Box("Center", *m_canvas, {1080, 1920});
    m_ui->m_centerOfCanvas = center.GetRef();
    center.SetActive(false);
    auto& loading = m_canvas->AddComponent<LoadingView>();
    // The screen is described by a name and a function that equips the new root object, so it is
    // built only when asked for.
    loading.m_loadingScreen = {"Screen", [](engine::SceneObject& root) { root.AddComponent<engine::RectTransform>(); }};

    loading.LoadingScreenAwake();
    ASSERT_NE(loading.LoadingScreenOnScene(), nullptr);
    // Being a child of the centre is not enough to be visible; the centre was off and has to be
    // switched on too.
    EXPECT_EQ(loading.LoadingScreenOnScene()->GetTransform().Parent(), &center);
    EXPECT_TRUE(center.ActiveInHierarchy());
    loading.LoadingScreenDestory();
    // The object is looked for only after a frame has passed, since destruction takes effect with
    // the frame.
    Frames(1);
    EXPECT_EQ(loading.LoadingScreenOnScene(), nullptr);
    EXPECT_FALSE(center.ActiveInHierarchy());
}

TEST_F(ShellTest, SwitchingTabsTwiceQuicklyActivatesOnlyTheLastChosenPage) {
    auto& window = m_canvas->AddComponent<WindowDouble>();
    std::vector<PageDouble*> pages;
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject& tab = Box("Tab" + std::to_string(i), *m_canvas, {100, 100});
        auto& page = tab.AddComponent<PageDouble>();
        // Pages start out active, so a later false can come only from a call to Deactivate().
        page.active = true;
        window.m_pages.push_back({engine::RefTo(page), engine::RefTo(tab.AddComponent<engine::Toggle>())});
        pages.push_back(&page);
    }
    window.InitializePages();
    window.Open();
    EXPECT_EQ(pages[2]->windowOpens, 1) << "every page hears of the window opening";

    // Choosing a tab acts in two steps: the other pages are deactivated within the call, and the
    // chosen one is activated after a short delay.
    window.m_pages[1].ActivateButton->SetIsOn(true);
    EXPECT_FALSE(pages[0]->active);
    EXPECT_FALSE(pages[2]->active);
    // Three frames, short enough that the activation of page 1 is still pending when page 2 is
    // chosen.
    Seconds(0.05f);
    window.m_pages[2].ActivateButton->SetIsOn(true);
    EXPECT_FALSE(pages[1]->active) << "deactivated at once";
    // Long enough for both delays to have run out. If the first activation were still pending,
    // page 1 would come back here and two pages would be active together.
    Seconds(0.3f);
    EXPECT_FALSE(pages[0]->active);
    EXPECT_FALSE(pages[1]->active) << "its pending activation was cancelled";
    EXPECT_TRUE(pages[2]->active);
}

// Adds a gameplay manager with a settable tutorial flag and a single marker, then lets a frame
// pass so that the marker has started before a test talks to it.
class BounceTest : public ShellTest {
protected:
    BounceTest() {
        m_gameplay = &m_engine.CreateObject("Gameplay").AddComponent<TutorialGameplay>();
        engine::SceneObject& marker = Box("Marker", *m_canvas, {60, 60});
        m_image = &marker.AddComponent<engine::Image>();
        m_marker = &marker.AddComponent<BounceNotification>();
        m_marker->m_markerImage = engine::RefTo(*m_image);
        Frames(1);
    }
    // Runs up to 150 frames, 2.5 seconds, and returns at the first one where the marker is visibly
    // enlarged. The limit of 1.01 keeps rounding around the resting scale of 1 from counting. A
    // true result leaves the marker in mid-pulse, while a false one always costs the whole time.
    bool Pulses() {
        for (int frame = 0; frame < 150; ++frame) {
            Frames(1);
            if (m_image->Object().GetTransform().LocalScale().x > 1.01f) {
                return true;
            }
        }
        return false;
    }

    TutorialGameplay* m_gameplay = nullptr;
    engine::Image* m_image = nullptr;
    BounceNotification* m_marker = nullptr;
};

TEST_F(BounceTest, AMarkerStaysStillDuringTheTutorialAndStartsWhenAskedAfterIt) {
    m_gameplay->SetTutorial(true);
    // The request is turned down, not remembered: the marker reports itself stopped and keeps its
    // plain white colour.
    m_marker->StartBouncing();
    EXPECT_TRUE(m_marker->IsStopped());
    EXPECT_FALSE(Pulses());
    EXPECT_EQ(m_image->Color(), glm::vec4(1));

    m_gameplay->SetTutorial(false);
    // Ending the tutorial does not start the marker by itself in this test; it is asked again.
    m_marker->StartBouncing();
    EXPECT_FALSE(m_marker->IsStopped());
    EXPECT_TRUE(Pulses());
    // The marker's own colour replaces white while it bounces, so colour and scale both tell the
    // two states apart.
    EXPECT_EQ(m_image->Color(), m_marker->m_color);
}

TEST_F(BounceTest, AHiddenMarkerResumesWhenShownUnlessItWasStoppedMeanwhile) {
    m_marker->StartBouncing();
    ASSERT_TRUE(Pulses());
    m_image->Object().SetActive(false);
    Frames(1);
    m_image->Object().SetActive(true);
    // No second StartBouncing() was made, so the marker itself remembered across being hidden that
    // it was bouncing.
    EXPECT_TRUE(Pulses()) << "resumed";

    m_image->Object().SetActive(false);
    // Stopping has to work while the marker is inactive and clear what it remembers, or showing it
    // would start the bouncing again.
    m_marker->StopBouncing();
    m_image->Object().SetActive(true);
    // After 120 frames the marker must be back at exactly its resting colour and scale, which also
    // rules out stopping halfway through a pulse and staying enlarged.
    Seconds(2);
    EXPECT_EQ(m_image->Color(), glm::vec4(1));
    EXPECT_FLOAT_EQ(m_image->Object().GetTransform().LocalScale().x, 1);
}

} // namespace
} // namespace bridgehold
