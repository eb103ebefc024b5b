/*
 * Builds the in-game interface: the top and bottom bars, the money panel, the blurred backdrop,
 * the wave prize, the toast and the centre with the warning and loading screens. The builders work
 * alike: they make a canvas, lay out boxes on it, add a view component, give it references to its
 * parts and store the view in the GlobalReferenceManager, where other code finds it. The number
 * given to MakeCanvas sets which canvas lies over which, from 10 for the bars to 80 for the
 * centre. Both the GlobalReferenceManager and the UIManager must exist before BuildHud runs.
 */
#include "scenes/HudBuilder.h"

#include "assets/GeneratedArt.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/ModeButtonsBuilder.h"
#include "scenes/UiBuild.h"
#include "src/economy/DPSView.h"
#include "src/foundation/currency/ResourceView.h"
#include "src/presentation/BlurBackgroundView.h"
#include "src/presentation/BottomPanelView.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/presentation/LoadingView.h"
#include "src/presentation/ToastView.h"
#include "src/presentation/TopPanelView.h"
#include "src/presentation/UIManager.h"
#include "src/presentation/WarningPanelView.h"
#include "src/presentation/WarningScreenView.h"
#include "src/waves/BossProgresView.h"
#include "src/waves/NextWaveButtonView.h"
#include "src/waves/ProgresBarView.h"
#include "src/waves/WavePrizeView.h"
#include "src/waves/WaveProgressStep.h"

#include <string>

namespace bridgehold::scenes {
namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kBarColor{0.08f, 0.10f, 0.16f, 0.85f};
constexpr glm::vec4 kGoldColor{1.0f, 0.84f, 0.25f, 1};
constexpr glm::vec4 kPremiumColor{0.55f, 0.85f, 1.0f, 1};
constexpr glm::vec4 kButtonColor{0.95f, 0.55f, 0.15f, 1};
constexpr glm::vec4 kTrackColor{0.20f, 0.22f, 0.30f, 1};
constexpr glm::vec4 kWaveFillColor{0.92f, 0.30f, 0.24f, 1};
constexpr glm::vec4 kPassedColor{1.0f, 0.72f, 0.18f, 1};
constexpr glm::vec4 kComingColor{0.62f, 0.66f, 0.75f, 1};
constexpr glm::vec4 kPanelColor{0.10f, 0.13f, 0.22f, 0.97f};
constexpr glm::vec4 kDimColor{0, 0, 0, 0.55f};
constexpr glm::vec4 kBlurTint{0.80f, 0.82f, 0.88f, 1};

// What a bar shows: the top bar's lower half and the bottom bar's upper half. The other half
// lies off the screen, so the bars' elastic overshoot never opens a gap at the edge.
constexpr float kTopShown = 300;
// Used twice, as the height of the visible half and, doubled, as the height of the whole bar, so
// changing it keeps the halves equal.
constexpr float kBottomShown = 210;
// The money panel across the top of the top bar.
constexpr float kMoneyHeight = 120;
// One frame per wave shown in the strip, the last for the boss; the segments between them number
// one less.
constexpr int kStripFrames = 6;

// One currency of the money panel: an icon with its amount to the right. `x` is the distance of
// the slot's left edge from the panel's. The slot is 420 wide; the 84-wide icon starts at 0 and
// the amount fills 100 to 420.
void AddBalance(engine::SceneObject& panel, const std::string& name, Currency currency, float x, glm::vec4 color,
                const std::string& icon) {
    engine::SceneObject& slot = MakeBox(name, panel, {0, 0.5f}, {0, 0.5f}, {x, 0}, {420, 100});
    AddImage(MakeBox(name + "Icon", slot, {0, 0.5f}, {0, 0.5f}, {0, 0}, {84, 84}), icon, kWhite);
    engine::SceneObject& valueBox = MakeBox(name + "Value", slot, {0, 0.5f}, {0, 0.5f}, {100, 0}, {320, 90});
    auto& value = AddText(valueBox, "", 56, color);
    value.SetAlignment(engine::TextAlignment::MiddleLeft);
    // The view is told its currency and its text, and the text stays empty here. Another currency
    // needs just another AddBalance call.
    auto& view = slot.AddComponent<ResourceView>();
    view.m_currency = currency;
    view.m_resourceValue = engine::RefTo(value);
}

engine::SceneObject& BuildMoneyPanel() {
    // The panel has a canvas of its own so that it can lie at 35, over the blur at 30 while the
    // bars at 10 lie under it. The balances stay sharp when the rest is blurred.
    engine::SceneObject& canvas = MakeCanvas("MoneyCanvas", 35);
    engine::SceneObject& panel = MakeBox("MoneyPanel", canvas, {0.5f, 1}, {0.5f, 1}, {0, 0}, {1080, kMoneyHeight});
    AddBalance(panel, "Gold", Currency::Gold, 40, kGoldColor, assets::ArtNames::kGoldIcon);
    // The gold slot runs from 40 to 460 and this one from 600 to 1020, so both fit the panel's
    // width of 1080.
    AddBalance(panel, "Premium", Currency::Premium, 600, kPremiumColor, assets::ArtNames::kPremiumIcon);
    return panel;
}

ProgresBarView& BuildProgressBar(engine::SceneObject& content) {
    // Measured from the lower edge of the content: the bar takes 16 to 80 and the boss strip 100
    // to 180, which is the content's full height of 300 - 120. Making either one taller needs more
    // room in the top bar.
    engine::SceneObject& track = MakeBox("ProgresBar", content, {0.5f, 0}, {0.5f, 0}, {0, 16}, {1000, 64});
    AddImage(track, assets::ArtNames::kHealthBar, kTrackColor);
    auto& view = track.AddComponent<ProgresBarView>();
    auto& fill = AddImage(MakeFill("Fill", track), assets::ArtNames::kHealthBar, kWaveFillColor);
    // The wave's progress is shown by how much of the image is drawn, from the left, so the
    // rounded track and the fill keep the same size. It starts empty.
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillOrigin(engine::FillOrigin::Left);
    fill.SetFillAmount(0);
    view.m_progresWaveBar = engine::RefTo(fill);
    // This text spans the whole bar, while the wave state below keeps to its right end, 24 from
    // the edge.
    view.m_waveButtonText = engine::RefTo(AddText(MakeFill("NextWave", track), "", 40, kWhite));
    engine::SceneObject& state = MakeBox("WaveState", track, {1, 0.5f}, {1, 0.5f}, {-24, 0}, {300, 60});
    auto& stateText = AddText(state, "", 36, kWhite);
    stateText.SetAlignment(engine::TextAlignment::MiddleRight);
    view.m_waveText = engine::RefTo(stateText);
    return view;
}

// Frames and segments alternate, a frame at each end; the last frame is the boss wave's.
BossProgresView& BuildBossStrip(engine::SceneObject& content) {
    constexpr glm::vec2 kFrame{88, 80};
    constexpr float kWidth = 1000;
    // The width left by the frames, divided among the segments: (1000 - 6 * 88) / 5 = 94.4. Frames
    // and segments together then fill the 1000 units exactly, whatever the number of frames, as
    // long as there are at least two.
    const float segmentWidth = (kWidth - kStripFrames * kFrame.x) / (kStripFrames - 1);
    engine::SceneObject& strip = MakeBox("BossProgresBar", content, {0.5f, 0}, {0.5f, 0}, {0, 100}, {kWidth, kFrame.y});
    auto& view = strip.AddComponent<BossProgresView>();
    // The view gets both looks, lit and unlit, since it is the one to switch the steps between
    // them. The steps are built with the unlit image and the colour of a coming wave.
    view.ActiveBar = assets::ArtNames::kStripLit;
    view.InactiveBar = assets::ArtNames::kStripUnlit;
    view.ActiveTextColor = kPassedColor;
    view.InactiveTextColor = kComingColor;
    // The left edge of the next part. Frame 0 takes 0 to 88, segment 1 runs from 88 to 182.4,
    // frame 1 starts there, and so on.
    float x = 0;
    for (int i = 0; i < kStripFrames; ++i) {
        // A segment leads up to its frame, so the first frame has none and the strip begins with a
        // frame.
        if (i > 0) {
            engine::SceneObject& segment = MakeBox("Segment" + std::to_string(i), strip, {0, 0.5f}, {0, 0.5f}, {x, 0},
                                                   {segmentWidth, 18});
            segment.AddComponent<WaveSegmentStep>().m_image =
                engine::RefTo(AddImage(segment, assets::ArtNames::kStripUnlit, kWhite));
            x += segmentWidth;
        }
        engine::SceneObject& frame = MakeBox("Frame" + std::to_string(i), strip, {0, 0.5f}, {0, 0.5f}, {x, 0}, kFrame);
        auto& step = frame.AddComponent<WaveNumberFrame>();
        step.m_frame = engine::RefTo(AddImage(frame, assets::ArtNames::kLoadingWheel, kComingColor));
        // The boss wave's frame gets its badge before the number is created, so the number is the
        // later child of the two.
        if (i == kStripFrames - 1) {
            AddImage(MakeBox("BossBadge", frame, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {68, 68}),
                     assets::ArtNames::kBossBadge, kWhite);
        }
        step.m_text = engine::RefTo(AddText(MakeFill("Number", frame), "", 40, kComingColor));
        x += kFrame.x;
    }
    // Has to follow the loop: the view collects the steps from the strip, and frames or segments
    // added afterwards would be missing from it.
    view.GatherPartsOfBar();
    return view;
}

void BuildTopBar(GlobalReferenceManager& references) {
    engine::SceneObject& canvas = MakeCanvas("UpperCanvas", 10);
    // Anchored to the top of the screen by its lower edge, at -300, with a height of 600. The bar
    // thus covers the upper 300 units of the screen and another 300 above it, which come into view
    // when the bar overshoots downwards.
    engine::SceneObject& bar =
        MakeBox("TopBar", canvas, {0.5f, 1}, {0.5f, 0}, {0, -kTopShown}, {1080, 2 * kTopShown});
    AddImage(bar, "", kBarColor);
    auto& top = canvas.AddComponent<TopPanelView>();
    top.m_upperCanvas = canvas.GetRef();
    // The view keeps the bar's rectangle to move it. The component is dereferenced unchecked,
    // which relies on MakeBox giving its boxes a RectTransform.
    top.m_topBar = engine::RefTo(*bar.GetComponent<engine::RectTransform>());
    // Sits at the bar's lower edge and is 300 - 120 = 180 high, which leaves the upper 120 of the
    // visible half to the money panel. As a child of the bar it moves with it, while the money
    // panel on its own canvas does not.
    engine::SceneObject& content =
        MakeBox("TopBarContent", bar, {0.5f, 0}, {0.5f, 0}, {0, 0}, {1080, kTopShown - kMoneyHeight});
    references.m_topPanel = engine::RefTo(top);
    references.m_progresBar = engine::RefTo(BuildProgressBar(content));
    references.m_bossProgresBar = engine::RefTo(BuildBossStrip(content));
}

void BuildBottomBar(GlobalReferenceManager& references) {
    engine::SceneObject& canvas = MakeCanvas("BottomCanvas", 10);
    // The mirror image of the top bar: held by its upper edge at 210 with a height of 420, so the
    // lower half lies below the screen.
    engine::SceneObject& bar =
        MakeBox("BottomBar", canvas, {0.5f, 0}, {0.5f, 1}, {0, kBottomShown}, {1080, 2 * kBottomShown});
    AddImage(bar, "", kBarColor);
    auto& bottom = canvas.AddComponent<BottomPanelView>();
    bottom.m_bottomCanvas = canvas.GetRef();
    bottom.m_bottomBar = engine::RefTo(*bar.GetComponent<engine::RectTransform>());
    // Anchored to the bar's upper edge, so it covers just the half that is on the screen.
    engine::SceneObject& content =
        MakeBox("BottomBarContent", bar, {0.5f, 1}, {0.5f, 1}, {0, 0}, {1080, kBottomShown});

    // Two rows in the 210 units of the content: the damage text from 10 to 60 and the button from
    // 66 to 196.
    engine::SceneObject& controls =
        MakeBox("NextWaveControls", content, {0.5f, 0}, {0.5f, 0}, {0, 66}, {420, 130});
    engine::SceneObject& buttonBox = MakeFill("NextWaveButton", controls);
    // The view is on the holder, and the image and button it refers to are on the child box, so
    // the box can change without touching the object that carries the view.
    auto& next = controls.AddComponent<NextWaveButtonView>();
    next.m_imageNextWave = engine::RefTo(AddImage(buttonBox, assets::ArtNames::kButton, kButtonColor));
    next.m_buttonNextWave = engine::RefTo(buttonBox.AddComponent<engine::Button>());
    AddText(MakeFill("Label", buttonBox), "NEXT WAVE", 60, kWhite);

    engine::SceneObject& dpsBox = MakeBox("DPS", content, {0.5f, 0}, {0.5f, 0}, {0, 10}, {500, 50});
    auto& dps = dpsBox.AddComponent<DPSView>();
    dps.m_damagePerSecondText = engine::RefTo(AddText(dpsBox, "", 42, kWhite));

    // Gets the canvas and not the content box, so whatever it places there directly doesn't move
    // with the bar.
    BuildModeButtons(canvas, bottom, references);

    references.m_bottomPanel = engine::RefTo(bottom);
    references.m_nextWaveButton = engine::RefTo(next);
    references.m_dpsView = engine::RefTo(dps);
}

void BuildBlur(GlobalReferenceManager& references) {
    engine::SceneObject& canvas = MakeCanvas("BlurCanvas", 30);
    engine::SceneObject& backdrop = MakeFill("BlurBackground", canvas);
    auto& blur = canvas.AddComponent<BlurBackgroundView>();
    // The image shows the engine's blurred frame, tinted slightly darker, and not a sprite from
    // the game's art.
    blur.m_blurImage = engine::RefTo(AddImage(backdrop, engine::kBlurredFrameSprite, kBlurTint));
    // The backdrop is switched off and the canvas is not, so the blur view stays active while
    // nothing is drawn.
    backdrop.SetActive(false);
    references.m_blurBackground = engine::RefTo(blur);
}

void BuildWavePrize(GlobalReferenceManager& references) {
    engine::SceneObject& canvas = MakeCanvas("WavePrizeCanvas", 40);
    // Waits off the screen to the right: its middle is 1080 from the screen's middle, so the
    // 900-wide panel begins at 630, past the edge at 540 of a canvas 1080 wide. The y of 0 is
    // already its final height if it slides straight in.
    engine::SceneObject& panel =
        MakeBox("WavePrize", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {1080, 0}, {900, 720});
    auto& view = canvas.AddComponent<WavePrizeView>();
    view.m_mainPanel = engine::RefTo(AddImage(panel, "", kPanelColor));
    AddText(MakeBox("Headline", panel, {0.5f, 1}, {0.5f, 1}, {0, -50}, {820, 110}), "VICTORY!", 96, kPassedColor);
    view.m_waveText =
        engine::RefTo(AddText(MakeBox("Wave", panel, {0.5f, 1}, {0.5f, 1}, {0, -180}, {820, 100}), "", 72, kWhite));
    // Icon and amount form one group: the icon ends at -230 + 55 = -175, and the amount is held by
    // its left edge at -160, so a longer number grows to the right and keeps its distance from the
    // icon.
    AddImage(MakeBox("TokenIcon", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {-230, -30}, {110, 110}),
             assets::ArtNames::kPremiumIcon, kWhite);
    engine::SceneObject& prize = MakeBox("Prize", panel, {0.5f, 0.5f}, {0, 0.5f}, {-160, -30}, {520, 110});
    view.m_winText = engine::RefTo(AddText(prize, "", 72, kPremiumColor));
    view.m_winText->SetAlignment(engine::TextAlignment::MiddleLeft);
    engine::SceneObject& close = MakeBox("WavePrizeClose", panel, {0.5f, 0}, {0.5f, 0}, {0, 60}, {420, 140});
    AddImage(close, assets::ArtNames::kButton, kButtonColor);
    // The button is on a box inside the panel, so hiding the panel also takes away the only
    // control that closes it.
    view.m_closeButton = engine::RefTo(close.AddComponent<engine::Button>());
    AddText(MakeFill("Label", close), "COLLECT", 60, kWhite);
    // Hidden as well as off the screen. The wave and prize texts are empty at this point, so they
    // have to be filled before the panel is shown.
    panel.SetActive(false);
    references.m_wavePrize = engine::RefTo(view);
}

void BuildToast(GlobalReferenceManager& references) {
    engine::SceneObject& canvas = MakeCanvas("ToastCanvas", 70);
    // The starting height is the view's own constant, so the toast begins exactly where the view
    // considers it hidden.
    engine::SceneObject& panel =
        MakeBox("ToastPanel", canvas, {0.5f, 0}, {0.5f, 0.5f}, {0, ToastView::HiddenY}, {920, 120});
    auto& toast = canvas.AddComponent<ToastView>();
    toast.m_toastCanvas = canvas.GetRef();
    toast.m_panelImage = engine::RefTo(AddImage(panel, assets::ArtNames::kToastPanel, kWhite));
    toast.m_infoText = engine::RefTo(AddText(MakeFill("Info", panel), "", 52, kWhite));
    // Here the whole canvas is switched off, together with the view on it. The view is still
    // reached through the reference stored below, and the canvas has to be activated before the
    // toast can be seen.
    canvas.SetActive(false);
    references.m_toastView = engine::RefTo(toast);
}

// The centre of the canvas dims the game behind the warning (and a loading screen placed in it).
void BuildCenter(GlobalReferenceManager& references, UIManager& ui) {
    // At 80 the centre lies over the other canvases built here, the toast at 70 included, so its
    // dimming covers them.
    engine::SceneObject& canvas = MakeCanvas("CenterCanvas", 80);
    engine::SceneObject& center = MakeFill("CenterOfCanvas", canvas);
    AddImage(center, "", kDimColor);
    // The UIManager gets the dimmed area itself, the parent of the warning and the object that is
    // switched off at the end.
    ui.m_centerOfCanvas = center.GetRef();

    // A child of the centre, so two switches decide whether it shows: the centre must be active as
    // well as the warning.
    engine::SceneObject& warning = MakeFill("WarningScreen", center);
    auto& screen = canvas.AddComponent<WarningScreenView>();
    screen.m_warningScreen = warning.GetRef();
    engine::SceneObject& panel = MakeBox("WarningPanel", warning, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 560});
    AddImage(panel, "", kPanelColor);
    AddText(MakeBox("Headline", panel, {0.5f, 1}, {0.5f, 1}, {0, -40}, {820, 100}), "WAIT!", 84, kPassedColor);
    AddText(MakeBox("Message", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {800, 200}),
            "You can't shred your last attacking tower.", 52, kWhite);
    engine::SceneObject& close = MakeBox("WarningClose", panel, {0.5f, 0}, {0.5f, 0}, {0, 50}, {360, 130});
    AddImage(close, assets::ArtNames::kButton, kButtonColor);
    // The panel has a small view of its own for the close button, while the view that holds the
    // whole warning screen is on the canvas and stays active when the warning is hidden.
    panel.AddComponent<WarningPanelView>().m_closeButton = engine::RefTo(close.AddComponent<engine::Button>());
    AddText(MakeFill("Label", close), "OK", 60, kWhite);
    warning.SetActive(false);

    auto& loading = canvas.AddComponent<LoadingView>();
    // Kept as a template, so no loading screen exists until one is asked for. It stretches over
    // whatever parent it is given, by anchors at opposite corners and no extra size.
    loading.m_loadingScreen = {"LoadingScreen", [](engine::SceneObject& root) {
                                   auto& rect = root.AddComponent<engine::RectTransform>();
                                   rect.SetAnchorMin({0, 0});
                                   rect.SetAnchorMax({1, 1});
                                   rect.SetSizeDelta({0, 0});
                                   AddText(root, "LOADING...", 72, kWhite);
                               }};
    // Switched off after its children are built and wired; otherwise the dimming would cover the
    // game from the start.
    center.SetActive(false);
    references.m_warningScreen = engine::RefTo(screen);
    references.m_loadingScreen = engine::RefTo(loading);
}

} // namespace

void BuildHud() {
    // Found by object name in what an earlier stage built, so the HUD can't be built before the
    // managers.
    auto& references = StagedManager<GlobalReferenceManager>("GlobalReferenceManager");
    BuildTopBar(references);
    // The money panel has no view of its own to store, so the object itself is kept; the effects
    // later use it as the place the coins fly to.
    references.m_moneyPanel = BuildMoneyPanel().GetRef();
    BuildBottomBar(references);
    BuildBlur(references);
    BuildWavePrize(references);
    BuildToast(references);
    BuildCenter(references, StagedManager<UIManager>("UIManager"));
}

} // namespace bridgehold::scenes
