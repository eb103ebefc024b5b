#include "scenes/TutorialUiBuilder.h"

#include "assets/GeneratedArt.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CutOutMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/UiBuild.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/tutorialui/AimingHighlight.h"
#include "src/tutorialui/BlendController.h"
#include "src/tutorialui/TutorialPopup.h"

namespace bridgehold::scenes {
namespace {

// Over every window, so the tutorial can point into them, and under the loading overlay.
constexpr int kHintSortingOrder = 74;
constexpr int kMaskSortingOrder = 75;
constexpr int kPopupSortingOrder = 76;

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kPanelColor{0.10f, 0.13f, 0.22f, 0.97f};
constexpr glm::vec4 kAccentColor{1.0f, 0.72f, 0.18f, 1};
constexpr glm::vec4 kButtonColor{0.95f, 0.55f, 0.15f, 1};
constexpr glm::vec4 kPulseColor{1.0f, 0.85f, 0.3f, 0.95f};

// Tags the mask's own button so the tutorial's control locks leave it alone.
constexpr const char* kBlendButtonTag = "BlendButton";

BlendController& BuildMask(engine::SceneObject& root) {
    auto& blend = root.AddComponent<BlendController>();
    engine::SceneObject& canvas = MakeCanvas("TutorialMaskCanvas", kMaskSortingOrder);
    canvas.GetTransform().SetParent(&root);
    engine::SceneObject& veil = MakeFill("BlendVeil", canvas);
    veil.SetTag(kBlendButtonTag);
    engine::SceneObject& cutOut = MakeBox("CutOut", veil, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto& mask = veil.AddComponent<engine::CutOutMask>();
    mask.SetHole(engine::RefTo(*cutOut.GetComponent<engine::RectTransform>()));

    blend.m_canvas = engine::RefTo(*canvas.GetComponent<engine::Canvas>());
    blend.m_canvasScaler = engine::RefTo(*canvas.GetComponent<engine::CanvasScaler>());
    blend.m_dimming = engine::RefTo(AddImage(veil, "", BlendController::kDimColor));
    blend.m_cutOutMask = engine::RefTo(mask);
    blend.m_cutOut = engine::RefTo(*cutOut.GetComponent<engine::RectTransform>());
    blend.m_blendButton = engine::RefTo(veil.AddComponent<engine::Button>());
    blend.m_defaultCutOutSprite = assets::ArtNames::kCutOut;
    blend.DisableBlendMask();
    return blend;
}

// Above the bridge under the top bar, or over the grid's front rows when the highlight is up there.
constexpr glm::vec2 kPopupUpperPlace{0, 450};
constexpr glm::vec2 kPopupLowerPlace{0, -500};

TutorialPopup& BuildPopup(engine::SceneObject& root, BlendController& blend) {
    auto& popup = root.AddComponent<TutorialPopup>();
    engine::SceneObject& canvas = MakeCanvas("TutorialPopupCanvas", kPopupSortingOrder);
    canvas.GetTransform().SetParent(&root);
    engine::SceneObject& panel =
        MakeBox("TutorialPopup", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, kPopupUpperPlace, {920, 400});
    AddImage(panel, "", kPanelColor);
    AddImage(MakeBox("Accent", panel, {0.5f, 1}, {0.5f, 1}, {0, 0}, {920, 12}), "", kAccentColor).SetRaycastTarget(false);
    engine::Text& text = AddText(MakeBox("Text", panel, {0.5f, 1}, {0.5f, 1}, {0, -25}, {840, 225}), "", 54, kWhite);
    engine::Button& confirm =
        MakeButton("TutorialPopupConfirm", panel, {0.5f, 0}, {0, 78}, {320, 116}, "OK!", 56, kButtonColor);
    popup.m_panel = engine::RefTo(panel);
    popup.m_text = engine::RefTo(text);
    popup.m_confirmButton = engine::RefTo(confirm);
    popup.m_blend = engine::RefTo(blend);
    popup.m_upperPlace = kPopupUpperPlace;
    popup.m_lowerPlace = kPopupLowerPlace;
    panel.SetActive(false);
    return popup;
}

// Neither the hint nor the pulse takes touches: the finger they ask for must reach the bridge.
std::pair<engine::SceneObject&, AimingHighlight&> BuildAimingHint(engine::SceneObject& root) {
    engine::SceneObject& canvas = MakeCanvas("TutorialHintCanvas", kHintSortingOrder);
    canvas.GetTransform().SetParent(&root);
    // On the middle of the bridge, where the tutorial asks for the finger.
    engine::SceneObject& pulse = MakeBox("AimingHighlight", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {240, 240});
    AddImage(pulse, assets::ArtNames::kRangeRing, kPulseColor).SetRaycastTarget(false);
    AddImage(MakeBox("Centre", pulse, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 60}), assets::ArtNames::kRangeRing,
             kPulseColor)
        .SetRaycastTarget(false);
    auto& highlight = pulse.AddComponent<AimingHighlight>();
    pulse.SetActive(false);

    // Below the pulse, clear of the popup in the upper half and of the grid's front rows.
    engine::SceneObject& tooltip = MakeBox("AimingTooltip", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -260}, {900, 140});
    AddImage(tooltip, assets::ArtNames::kToastPanel, kWhite).SetRaycastTarget(false);
    AddText(MakeBox("Text", tooltip, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {840, 130}),
            "HOLD YOUR FINGER ON THE BRIDGE\nTO AIM", 46, kWhite);
    tooltip.SetActive(false);
    return {tooltip, highlight};
}

} // namespace

TutorialUi BuildTutorialUi(GlobalReferenceManager& references) {
    engine::SceneObject& root = engine::CreateObject("TutorialUi");
    auto [tooltip, highlight] = BuildAimingHint(root);
    BlendController& blend = BuildMask(root);
    TutorialPopup& popup = BuildPopup(root, blend);
    references.m_blendController = engine::RefTo(blend);
    return {blend, popup, tooltip, highlight};
}

} // namespace bridgehold::scenes
