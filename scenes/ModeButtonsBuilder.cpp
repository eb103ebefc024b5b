/*
 * Builds the two mode buttons along the bottom edge, a hint line for each mode and the row of four
 * multiplier toggles for the grid mode. BuildModeButtons adds both mode views to the canvas object
 * first, then the helpers make the widgets, and references to them are stored in the views. The
 * selector and the hints start inactive, while the buttons are left active. At the end the buttons
 * are handed to the bottom panel view and the mode views to the GlobalReferenceManager.
 */
#include "scenes/ModeButtonsBuilder.h"

#include "assets/GeneratedArt.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "scenes/UiBuild.h"
#include "src/grid/GridUpgradeModeView.h"
#include "src/presentation/BottomPanelView.h"
#include "src/presentation/BounceNotification.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/presentation/UIConstants.h"
#include "src/interaction/RepairModeView.h"

#include <string>

namespace bridgehold::scenes {
namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kSelectorPanel{0.08f, 0.10f, 0.16f, 0.92f};
constexpr glm::vec4 kToggleOff{0.30f, 0.33f, 0.42f, 1};
constexpr glm::vec4 kToggleOn{0.95f, 0.55f, 0.15f, 1};
constexpr glm::vec4 kHintColor{1, 1, 1, 0.9f};
// Distance of each button's centre from the middle of the canvas. With a width of 220 a button
// covers 280 to 500 on its side, which leaves 560 units free between the two.
constexpr float kButtonX = 390;
constexpr glm::vec2 kButtonSize{220, 180};
// The toggles are made in this order and Selector's loop has a fixed bound of 4, so a new entry
// needs that bound and the panel width changed with it.
constexpr const char* kMultiplierNames[] = {"x1", "x10", "x100", "MAX"};

// Takes the view through its ToggleModeButtonView type, so one function fills the fields both
// modes share. The returned rect is what the caller links to the other mode and to the bottom
// panel.
engine::RectTransform& ModeButton(ToggleModeButtonView& view, engine::SceneObject& canvas, const std::string& name,
                                  float x, const std::string& text, const std::string& sprite) {
    engine::SceneObject& box =
        MakeBox(name, canvas, {0.5f, 0}, {0.5f, 0.5f}, {x, BottomPanelView::ButtonShownY}, kButtonSize);
    view.m_button = engine::RefTo(box.AddComponent<engine::Button>());
    view.m_buttonImage = engine::RefTo(AddFaceOverGlow(box, sprite, UIConstants::ModeOff));
    view.m_buttonText = engine::RefTo(AddText(MakeFill("Label", box), text, 44, kWhite));
    // Both states get the same sprite, so switching from one to the other does not change the
    // button's shape.
    view.m_normalSprite = sprite;
    view.m_exitSprite = sprite;
    return *box.GetComponent<engine::RectTransform>();
}

// A line under the top edge that says what a tap does in a mode, hidden until the mode is on.
engine::SceneObject& Hint(const std::string& name, const std::string& text, engine::SceneObject& canvas) {
    // Anchor and pivot are both at the top centre, so the line's upper edge stays 150 units below
    // the top of the canvas whatever its height.
    engine::SceneObject& hint = MakeBox(name, canvas, {0.5f, 1}, {0.5f, 1}, {0, -150}, {1000, 90});
    AddText(hint, text, 44, kHintColor);
    hint.SetActive(false);
    return hint;
}

// x1, x10, x100 and max in one row; x1 is on at the start, as the mode's value is.
engine::RectTransform& Selector(GridUpgradeModeView& view, engine::SceneObject& canvas) {
    engine::SceneObject& panel = MakeBox("GridMultiplierSelector", canvas, {0.5f, 0}, {0.5f, 0.5f},
                                         {0, GridUpgradeModeView::SelectorHiddenY}, {520, 130});
    AddImage(panel, assets::ArtNames::kToastPanel, kSelectorPanel);
    auto& group = panel.AddComponent<engine::ToggleGroup>();
    for (int j = 0; j < 4; ++j) {
        // Boxes 110 wide at a step of 126 leave gaps of 16. The last one starts at 16 + 378 = 394
        // and ends at 504, which leaves the same 16 at the right of the 520 panel.
        engine::SceneObject& box = MakeBox(std::string("GridMultiplier/") + kMultiplierNames[j], panel, {0, 0.5f},
                                           {0, 0.5f}, {16 + 126.0f * static_cast<float>(j), 0}, {110, 96});
        auto& background = AddImage(box, assets::ArtNames::kButton, kToggleOff);
        auto& toggle = box.AddComponent<engine::Toggle>();
        AddText(MakeFill("Label", box), kMultiplierNames[j], 38, kWhite);
        // The state is set silently and before the colour handler is subscribed, so the handler
        // does not run for it. That is why the starting colour is set by hand below.
        toggle.SetIsOnWithoutNotify(j == 0);
        toggle.SetGroup(&group);
        background.SetColor(j == 0 ? kToggleOn : kToggleOff);
        // The handler holds a reference it must resolve on each call, so a change that arrives
        // after the image is gone does nothing.
        toggle.Keep(toggle.OnValueChanged().Subscribe([image = engine::RefTo(background)](bool on) {
            if (engine::Image* shown = image.Get()) {
                shown->SetColor(on ? kToggleOn : kToggleOff);
            }
        }));
        // Position in this list equals the index into kMultiplierNames: 0 is x1 and 3 is MAX.
        view.m_toggles.push_back(engine::RefTo(toggle));
    }
    panel.SetActive(false);
    return *panel.GetComponent<engine::RectTransform>();
}

} // namespace

void BuildModeButtons(engine::SceneObject& bottomCanvas, BottomPanelView& bottom, GlobalReferenceManager& references) {
    auto& grid = bottomCanvas.AddComponent<GridUpgradeModeView>();
    auto& repair = bottomCanvas.AddComponent<RepairModeView>();
    engine::RectTransform& gridButton =
        ModeButton(grid, bottomCanvas, "GridUpgradeModeButton", -kButtonX, GridUpgradeModeView::UpgradeText,
                   assets::ArtNames::kButton);
    engine::RectTransform& repairButton = ModeButton(repair, bottomCanvas, "RepairModeButton", kButtonX,
                                                     RepairModeView::RepairText, assets::ArtNames::kButton);
    // Each mode needs the other's button, so these links can be made only after both buttons
    // exist.
    grid.m_otherModeButton = engine::RefTo(repairButton);
    repair.m_otherModeButton = engine::RefTo(gridButton);

    // A glow pulses round the button when a cell has become affordable.
    grid.m_notification = engine::RefTo(AddMarker(gridButton.Object()));

    grid.m_togglePanel = engine::RefTo(Selector(grid, bottomCanvas));
    grid.m_blendOverlay = Hint("GridUpgradeHint", "TAP A CELL TO UNLOCK OR UPGRADE IT", bottomCanvas).GetRef();
    repair.m_hint = Hint("RepairHint", "TAP A DAMAGED TOWER TO REPAIR IT", bottomCanvas).GetRef();

    bottom.m_gridUpgradeButton = engine::RefTo(gridButton);
    bottom.m_repairButton = engine::RefTo(repairButton);
    references.m_gridUpgradeMode = engine::RefTo(grid);
    references.m_repairMode = engine::RefTo(repair);
}

} // namespace bridgehold::scenes
