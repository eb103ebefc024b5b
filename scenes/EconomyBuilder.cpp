/*
 * Builds the offline-income window, the rewarded video's layers and the two managers behind them.
 * BuildEconomyManagers has to run before BuildVideoScreens, which looks up the VideoAdWrapper it
 * creates, and BuildOfflineScreen needs a staged GlobalReferenceManager. Widgets are made first,
 * then references to them are written into the view and manager components. The offline manager
 * and the countdown view sit on their canvases, above the panels switched off here, so they stay
 * active.
 */
#include "scenes/EconomyBuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/UiBuild.h"
#include "assets/GeneratedArt.h"
#include "src/economy/OfflineManager.h"
#include "src/economy/OfflineScreenManagerUI.h"
#include "src/economy/OfflineScreenView.h"
#include "src/economy/VideoAdWrapper.h"
#include "src/economy/VideoCountdownView.h"
#include "src/presentation/GlobalReferenceManager.h"

namespace bridgehold::scenes {
namespace {

constexpr glm::vec4 kCoverColor{0, 0, 0, 0.55f};
constexpr glm::vec4 kVideoColor{0.04f, 0.05f, 0.09f, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kCloseColor{0.35f, 0.38f, 0.45f, 1};
constexpr glm::vec4 kButtonColor{0.95f, 0.55f, 0.15f, 1};
// Above the windows and the loading overlay: nothing is tapped while a video is asked for or
// plays.
constexpr int kVideoSortingOrder = 110;
// Above the tower shop and the premium shop, which keep the blur while it shows.
constexpr int kOfflineSortingOrder = 42;
constexpr glm::vec4 kPanelColor{0.10f, 0.13f, 0.22f, 0.97f};
constexpr glm::vec4 kRowColor{0.16f, 0.20f, 0.32f, 1};
constexpr glm::vec4 kGoldColor{1, 0.84f, 0.25f, 1};
constexpr glm::vec4 kAdColor{0.25f, 0.65f, 0.95f, 1};
constexpr glm::vec4 kPremiumColor{0.75f, 0.45f, 0.95f, 1};

// Relies on MakeButton naming the caption's child Label. The result is the button's own text, so a
// change through it shows on the button.
engine::Text& LabelOf(engine::Button& button) {
    return *button.Object().FindChild("Label")->GetComponent<engine::Text>();
}

// One way to collect: the multiplier, the amount it pays and its button.
struct OfflineRow {
    // Plain pointers into the scene, which owns both objects; they serve only until
    // BuildOfflineScreen has turned them into references.
    engine::Text* amount;
    engine::Button* button;
};

// y runs from the panel's top edge down to the row's centre. With rows 190 high at -340, -560 and
// -780, the step of 220 leaves 30 between them. The row object gets the name with Row appended and
// the button the bare name, so a search by name can tell them apart.
OfflineRow MakeOfflineRow(engine::SceneObject& panel, const std::string& name, float y, const std::string& multiplier,
                          const std::string& buttonLabel, glm::vec4 buttonColor) {
    engine::SceneObject& row = MakeBox(name + "Row", panel, {0.5f, 1}, {0.5f, 0.5f}, {0, y}, {860, 190});
    AddImage(row, "", kRowColor);
    AddText(MakeBox("Multiplier", row, {0, 0.5f}, {0, 0.5f}, {20, 0}, {130, 120}), multiplier, 64, kWhite);
    AddImage(MakeBox("GoldIcon", row, {0, 0.5f}, {0.5f, 0.5f}, {190, 0}, {60, 60}), assets::ArtNames::kGoldIcon, kWhite);
    // Starts at 230, 10 past the icon's right edge at 190 + 30 = 220, and ends at 520 of the row's
    // 860, which leaves the rest for the button.
    engine::Text& amount =
        AddText(MakeBox("Amount", row, {0, 0.5f}, {0, 0.5f}, {230, 0}, {290, 120}), "", 60, kGoldColor);
    engine::Button& button = MakeButton(name, row, {1, 0.5f}, {-170, 0}, {300, 140}, buttonLabel, 44, buttonColor);
    return {&amount, &button};
}

void BuildWaitingIndicator(GlobalReferenceManager& references) {
    // Only the recipe is stored. Its root does not come from MakeBox, so it adds its own rect to
    // fix the size at 70 by 70.
    references.m_waitingIndicatorTemplate = {"WaitingIndicator", [](engine::SceneObject& root) {
                                                 auto& rect = root.AddComponent<engine::RectTransform>();
                                                 rect.SetSizeDelta({70, 70});
                                                 AddImage(root, assets::ArtNames::kLoadingWheel, kWhite);
                                             }};
}

} // namespace

void BuildOfflineScreen() {
    auto& references = StagedManager<GlobalReferenceManager>("GlobalReferenceManager");
    BuildWaitingIndicator(references);
    engine::SceneObject& canvas = MakeCanvas("OfflineCanvas", kOfflineSortingOrder);
    auto& manager = canvas.AddComponent<OfflineScreenManagerUI>();
    engine::SceneObject& panel = MakeBox("OfflineScreen", canvas, {0.5f, 0.5f}, {0.5f, 0.5f},
                                         {OfflineScreenManagerUI::HiddenX, 0}, {960, 980});
    AddImage(panel, "", kPanelColor);
    AddText(MakeBox("Title", panel, {0.5f, 1}, {0.5f, 1}, {0, -40}, {900, 110}), "WELCOME BACK!", 76, kWhite);
    AddText(MakeBox("Info", panel, {0.5f, 1}, {0.5f, 1}, {0, -150}, {900, 80}), "Your defence earned while you were away",
            40, kWhite);
    auto& view = panel.AddComponent<OfflineScreenView>();
    const OfflineRow single = MakeOfflineRow(panel, "OfflineCollect", -340, "x1", "COLLECT", kButtonColor);
    const OfflineRow twice = MakeOfflineRow(panel, "OfflineAd", -560, "x2", OfflineScreenView::WatchAdText, kAdColor);
    const OfflineRow thrice = MakeOfflineRow(panel, "OfflinePremium", -780, "x3", OfflineScreenView::ClaimText, kPremiumColor);
    // The premium claim's price sits under its label.
    engine::SceneObject& premiumButton = thrice.button->Object();
    premiumButton.FindChild("Label")->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 22});
    // The strip fills heights 8 to 64 of the 140 high button; the label was raised by 22 to make
    // room for it.
    engine::SceneObject& price = MakeBox("Price", premiumButton, {0.5f, 0}, {0.5f, 0}, {14, 8}, {200, 56});
    AddImage(MakeBox("PremiumIcon", price, {0, 0.5f}, {0, 0.5f}, {10, 0}, {44, 44}), assets::ArtNames::kPremiumIcon, kWhite);
    // Meets the icon without overlapping it: the icon spans 10 to 54 of the 200 wide strip, and
    // this box, centred at 100 + 24 = 124 and 140 wide, spans 54 to 194.
    view.m_premiumCostText = engine::RefTo(AddText(MakeBox("Cost", price, {0.5f, 0.5f}, {0.5f, 0.5f}, {24, 0}, {140, 56}), "", 40, kWhite));
    view.m_singleIncomeText = engine::RefTo(*single.amount);
    view.m_doubleIncomeText = engine::RefTo(*twice.amount);
    view.m_tripleIncomeText = engine::RefTo(*thrice.amount);
    view.m_normalButton = engine::RefTo(*single.button);
    view.m_adButton = engine::RefTo(*twice.button);
    view.m_adButtonText = engine::RefTo(LabelOf(*twice.button));
    view.m_premiumButton = engine::RefTo(*thrice.button);
    view.m_premiumButtonText = engine::RefTo(LabelOf(*thrice.button));
    view.m_timeAwayText = engine::RefTo(
        AddText(MakeBox("TimeAway", panel, {0.5f, 0}, {0.5f, 0}, {0, 40}, {900, 70}), "", 40, kWhite));
    view.m_exitButton =
        engine::RefTo(MakeButton("OfflineExit", panel, {1, 1}, {-70, -70}, {100, 100}, "X", 56, kCloseColor));

    // Three handles to one panel: the object to switch it on and off, the rect to move it from
    // HiddenX, the view for its contents.
    manager.m_offlineScreen = panel.GetRef();
    manager.m_offlineScreenRect = engine::RefTo(*panel.GetComponent<engine::RectTransform>());
    manager.m_offlineScreenView = engine::RefTo(view);
    panel.SetActive(false);
    references.m_offlineScreen = engine::RefTo(manager);
}

void BuildEconomyManagers(engine::SceneObject& managers) {
    // BuildVideoScreens asks for this manager by type and name, so the name here and the one there
    // must match.
    engine::CreateObject("VideoAdWrapper", &managers).AddComponent<VideoAdWrapper>();
    engine::CreateObject("OfflineManager", &managers).AddComponent<OfflineManager>();
}

void BuildVideoScreens() {
    engine::SceneObject& canvas = MakeCanvas("VideoCanvas", kVideoSortingOrder);

    // The translucent cover and the opaque video screen are separate layers of one canvas: the
    // wrapper holds the first, the countdown view the second, and either can be shown without the
    // other.
    engine::SceneObject& cover = MakeFill("VideoCover", canvas);
    AddImage(cover, "", kCoverColor);
    cover.SetActive(false);
    StagedManager<VideoAdWrapper>("VideoAdWrapper").m_background = cover.GetRef();

    engine::SceneObject& screen = MakeFill("VideoScreen", canvas);
    AddImage(screen, "", kVideoColor);
    // Title and countdown are anchored at 62% and 50% of the screen's height. Their half heights
    // add up to 80 + 70 = 150, so they stay apart while 12% of the height exceeds that, which
    // means above 1250 units.
    AddText(MakeBox("Title", screen, {0.5f, 0.62f}, {0.5f, 0.5f}, {0, 0}, {1000, 160}), "REWARDED VIDEO", 80, kWhite);
    auto& view = canvas.AddComponent<VideoCountdownView>();
    view.m_screen = screen.GetRef();
    view.m_countdownText = engine::RefTo(
        AddText(MakeBox("Countdown", screen, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 140}), "", 72, kWhite));
    view.m_closeButton = engine::RefTo(MakeButton("VideoClose", screen, {1, 1}, {-170, -120}, {260, 110},
                                                  VideoCountdownView::CloseText, 48, kCloseColor));
    screen.SetActive(false);
}

} // namespace bridgehold::scenes
