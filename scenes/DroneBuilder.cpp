/*
 * Builds the two halves of the drone event, which don't depend on each other: a manager holding
 * the drone's template and flight area, and a canvas with two reward panels. Each panel builder
 * creates the widgets and writes references to them into a view on the same panel;
 * BuildDroneScreens then hands both views and their rects to the screen manager. That manager is
 * published through GlobalReferenceManager, which has to be staged before BuildDroneScreens runs.
 */
#include "scenes/DroneBuilder.h"

#include "assets/GeneratedArt.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/ShaderNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/SceneParts.h"
#include "scenes/UiBuild.h"
#include "src/drone/QTEDroneController.h"
#include "src/drone/QuickTimeEventGoldView.h"
#include "src/drone/QuickTimeEventManager.h"
#include "src/drone/QuickTimeEventManagerUI.h"
#include "src/drone/QuickTimeEventPremiumView.h"
#include "src/interaction/InputManager.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/presentation/UIConstants.h"

namespace bridgehold::scenes {
namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kPanelColor{0.10f, 0.13f, 0.22f, 0.97f};
constexpr glm::vec4 kHeadlineColor{1.0f, 0.72f, 0.18f, 1};
constexpr glm::vec4 kGoldColor{1.0f, 0.84f, 0.25f, 1};
constexpr glm::vec4 kCollectColor{0.30f, 0.72f, 0.32f, 1};
constexpr glm::vec4 kAdColor{0.95f, 0.55f, 0.15f, 1};
constexpr glm::vec4 kBodyColor{0.28f, 0.30f, 0.36f, 1};
constexpr glm::vec4 kRotorColor{0.95f, 0.35f, 0.25f, 1};
constexpr glm::vec2 kPanelSize{900, 820};

// The area the drone crosses: over the bridge in front of the grid, low enough to be seen in
// the middle of the screen, below the top bar; the corners in the order the route expects (near
// left, near right, far right, far left).
constexpr std::array<glm::vec3, 4> kSpawnRectangle{{{-8, 0, 0}, {8, 0, 0}, {8, 0, -22}, {-8, 0, -22}}};
constexpr float kFlightHeight = 5;

// A body with four rotors, tapped anywhere within its box.
engine::ObjectTemplate DroneTemplate() {
    // Both materials are made once with the template and captured by shared pointer, so every
    // drone built from it shares them.
    auto body = std::make_shared<engine::Material>(engine::ShaderNames::kLit);
    body->SetColor(kBodyColor);
    auto rotor = std::make_shared<engine::Material>(engine::ShaderNames::kLit);
    rotor->SetColor(kRotorColor);
    return {"Drone", [body, rotor](engine::SceneObject& root) {
                root.SetTag(std::string(InputManager::QteDroneTag));
                AddSlab(root, "Body", {0, 0, 0}, {1.4f, 0.5f, 1.4f}, body);
                for (const glm::vec3 corner : {glm::vec3{1, 0.3f, 1}, {-1, 0.3f, 1}, {1, 0.3f, -1}, {-1, 0.3f, -1}}) {
                    AddSlab(root, "Rotor", corner, {0.9f, 0.12f, 0.9f}, rotor);
                }
                auto& collider = root.AddComponent<engine::BoxCollider>();
                // Larger than the visible model: a rotor centred 1 unit out and 0.9 wide ends at
                // 1.45, while the box reaches 3.2 / 2 = 1.6. Moving the rotors outwards means
                // checking this size too.
                collider.SetSize({3.2f, 1.6f, 3.2f});
                auto& drone = root.AddComponent<QTEDroneController>();
                drone.m_collider = engine::RefTo(static_cast<engine::Collider&>(collider));
                drone.m_ease = engine::Ease::InOutSine;
            }};
}

// Sets a button of the size both screens share on the panel's bottom edge. A caller that needs the
// caption later passes `text` and gets a pointer to the button's own label; the lookup relies on
// MakeButton naming that child Label.
engine::Button& AddButton(const std::string& name, engine::SceneObject& panel, glm::vec2 position, glm::vec4 color,
                          const std::string& label, engine::Text** text = nullptr) {
    engine::Button& button = MakeButton(name, panel, {0.5f, 0}, position, {360, 130}, label, 54, color);
    if (text != nullptr) {
        *text = button.Object().FindChild("Label")->GetComponent<engine::Text>();
    }
    return button;
}

// The panel starts hiddenX units sideways from the canvas centre; the two screens pass opposite
// signs, so they wait on opposite sides.
engine::SceneObject& AddPanel(const std::string& name, engine::SceneObject& canvas, float hiddenX, const char* headline) {
    engine::SceneObject& panel = MakeBox(name, canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {hiddenX, 0}, kPanelSize);
    AddImage(panel, "", kPanelColor);
    AddText(MakeBox("Headline", panel, {0.5f, 1}, {0.5f, 1}, {0, -40}, {820, 110}), headline, 84, kHeadlineColor);
    // Switched off before it is returned, so the view and widgets the callers add join an inactive
    // panel.
    panel.SetActive(false);
    return panel;
}

QuickTimeEventGoldView& BuildGoldScreen(engine::SceneObject& canvas) {
    engine::SceneObject& panel = AddPanel("QteGoldPanel", canvas, -QuickTimeEventManagerUI::HiddenX, "DRONE DOWN!");
    auto& view = panel.AddComponent<QuickTimeEventGoldView>();
    AddImage(MakeBox("GoldIcon", panel, {0.5f, 1}, {0.5f, 0.5f}, {0, -250}, {120, 120}), assets::ArtNames::kGoldIcon, kWhite);
    // The amounts hang from the panel's bottom corners and the buttons from its bottom middle, yet
    // they line up: on a 900 wide panel the left text is at x 225 and COLLECT at 450 - 225 = 225;
    // on the right both are at 675. A new panel width needs new offsets.
    view.m_rewardText = engine::RefTo(AddText(MakeBox("Reward", panel, {0, 0}, {0.5f, 0}, {225, 200}, {400, 90}), "", 60, kGoldColor));
    view.m_multipliedRewardText =
        engine::RefTo(AddText(MakeBox("AdReward", panel, {1, 0}, {0.5f, 0}, {-225, 200}, {400, 90}), "", 60, kGoldColor));
    view.m_collectButton = engine::RefTo(AddButton("QteCollect", panel, {-225, 90}, kCollectColor, "COLLECT"));
    engine::Text* adText = nullptr;
    view.m_watchAdButton = engine::RefTo(AddButton("QteGoldAd", panel, {225, 90}, kAdColor, "Watch Ad", &adText));
    view.m_watchAdText = engine::RefTo(*adText);
    return view;
}

QuickTimeEventPremiumView& BuildPremiumScreen(engine::SceneObject& canvas) {
    engine::SceneObject& panel = AddPanel("QtePremiumPanel", canvas, QuickTimeEventManagerUI::HiddenX, "DRONE DOWN!");
    auto& view = panel.AddComponent<QuickTimeEventPremiumView>();
    // The view holds both icon names while the panel has a single reward image, which starts out
    // with the gold one.
    view.m_goldSprite = assets::ArtNames::kGoldIcon;
    view.m_premiumSprite = assets::ArtNames::kPremiumIcon;
    view.m_infoText = engine::RefTo(AddText(MakeBox("Info", panel, {0.5f, 1}, {0.5f, 1}, {0, -160}, {820, 70}), "", 44, kWhite));
    view.m_rewardImage = engine::RefTo(
        AddImage(MakeBox("RewardImage", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {-150, 30}, {130, 130}), assets::ArtNames::kGoldIcon, kWhite));
    engine::Text& reward = AddText(MakeBox("Reward", panel, {0.5f, 0.5f}, {0, 0.5f}, {-60, 30}, {360, 110}), "", 72, kGoldColor);
    // The icon's right edge is at -150 + 65 = -85 and the text box begins at -60, so left
    // alignment keeps the 25 unit gap for short and long amounts alike.
    reward.SetAlignment(engine::TextAlignment::MiddleLeft);
    view.m_rewardText = engine::RefTo(reward);
    engine::Text* adText = nullptr;
    view.m_watchAdButton = engine::RefTo(AddButton("QtePremiumAd", panel, {-200, 90}, kAdColor, "Watch Ad", &adText));
    view.m_watchAdText = engine::RefTo(*adText);
    view.m_closeButton = engine::RefTo(AddButton("QteClose", panel, {200, 90}, UIConstants::WindowClose, "NO, THANKS"));
    return view;
}

} // namespace

void BuildDroneManager(engine::SceneObject& managers) {
    auto& manager = engine::CreateObject("QuickTimeEventManager", &managers).AddComponent<QuickTimeEventManager>();
    manager.m_droneTemplate = DroneTemplate();
    manager.m_spawnRectangle = kSpawnRectangle;
    manager.m_flightHeight = kFlightHeight;
}

void BuildDroneScreens() {
    // Order 45 lies above the offline screen's 42 and below the video canvas's 110, so a video
    // covers these panels.
    engine::SceneObject& canvas = MakeCanvas("QteCanvas", 45);
    // Kept on an object of its own outside the canvas, so switching the canvas off below does not
    // switch this manager off.
    auto& screens = engine::CreateObject("QuickTimeEventManagerUI").AddComponent<QuickTimeEventManagerUI>();
    screens.m_canvas = canvas.GetRef();
    QuickTimeEventGoldView& gold = BuildGoldScreen(canvas);
    QuickTimeEventPremiumView& premium = BuildPremiumScreen(canvas);
    screens.m_goldPanel = engine::RefTo(*gold.Object().GetComponent<engine::RectTransform>());
    screens.m_goldView = engine::RefTo(gold);
    screens.m_premiumPanel = engine::RefTo(*premium.Object().GetComponent<engine::RectTransform>());
    screens.m_premiumView = engine::RefTo(premium);
    // Canvas and panels are each inactive, so showing a screen takes activating both.
    canvas.SetActive(false);
    StagedManager<GlobalReferenceManager>("GlobalReferenceManager").m_qteScreenManager = engine::RefTo(screens);
}

} // namespace bridgehold::scenes
