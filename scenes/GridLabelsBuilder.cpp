/*
 * Builds the world-space labels of the grid cells: templates for the locked and upgrade labels,
 * the pool of rising texts, and the repair label that is made directly on a cell. The labels are
 * small canvases scaled down to world size, laid out in canvas units by the helpers at the top.
 * The builders create the texts empty and the bars at zero, and put references to them into the
 * view component, which is left to fill them. BuildFloatingTexts has to run before the upgrade
 * template is made if its labels are to show rising texts.
 */
#include "scenes/GridLabelsBuilder.h"

#include "assets/GeneratedArt.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/UiBuild.h"
#include "src/camera/CameraFacingCanvas.h"
#include "src/camera/FloatingText.h"
#include "src/camera/FloatingTextSource.h"
#include "src/foundation/utilities/ObjectPool.h"
#include "src/grid/GridCell.h"
#include "src/grid/GridLockedLabelView.h"
#include "src/grid/GridUpgradeLabelView.h"
#include "src/repair/GridRepairLabelView.h"

namespace bridgehold::scenes {
namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kGold{1.0f, 0.84f, 0.25f, 1};
constexpr glm::vec4 kLockedPanel{0.20f, 0.23f, 0.33f, 1};
constexpr glm::vec4 kUpgradePanel{0.13f, 0.50f, 0.30f, 1};
constexpr glm::vec4 kTrack{0.05f, 0.06f, 0.10f, 1};
constexpr glm::vec4 kProgress{0.45f, 0.95f, 0.55f, 1};
constexpr glm::vec4 kHealth{0.92f, 0.30f, 0.24f, 1};
// Canvas units per world unit: a label of 184 × 124 units covers all but the seams of a 2-unit cell,
// as large as a cell allows so its numbers read on a phone.
constexpr float kUnitsPerWorld = 100;
// At 100 units per world unit this is 1.84 by 1.24 on a cell 2 wide.
constexpr glm::vec2 kLabelSize{184, 124};
// Low over the platform, so a label reads as the cell's own; the repair label floats over the
// tower standing there.
constexpr glm::vec3 kLabelPlace{0, 0.4f, 0};
constexpr glm::vec3 kRepairLabelPlace{0, 3.0f, 0};
constexpr int kFloatingTexts = 8;

// A world-space canvas of `size` units, facing the camera.
engine::SceneObject& WorldCanvas(engine::SceneObject& root, glm::vec2 size) {
    // Turns `root` into the canvas itself, and its scale makes one layout unit a hundredth of a
    // world unit. Sizes and positions below it are therefore given in canvas units, while the
    // root's own position is in world units.
    root.GetTransform().SetLocalScale(glm::vec3(1 / kUnitsPerWorld));
    root.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::CanvasRenderMode::WorldSpace);
    canvas.SetSortingOrder(5);
    root.AddComponent<CameraFacingCanvas>().m_canvas = engine::RefTo(canvas);
    return root;
}

// A dark track with a coloured fill over its whole area. The bar grows from the left through the
// fill amount, not through its size, and starts empty. `position` is measured from the middle of
// the parent's lower edge to that of the track.
engine::Image& FilledBar(engine::SceneObject& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                         glm::vec4 color) {
    engine::SceneObject& track = MakeBox(name, parent, {0.5f, 0}, {0.5f, 0}, position, size);
    AddImage(track, assets::ArtNames::kHealthBar, kTrack);
    auto& fill = AddImage(MakeFill("Fill", track), assets::ArtNames::kHealthBar, color);
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillOrigin(engine::FillOrigin::Left);
    fill.SetFillAmount(0);
    return fill;
}

// The tappable panel of a label, named after its cell once the cell is known.
template <class View> View& LabelPanel(engine::SceneObject& root, glm::vec4 color) {
    WorldCanvas(root, kLabelSize);
    engine::SceneObject& panel = MakeFill("GridLabel", root);
    // The view goes on the root and the image and button on the panel below it. A View type needs
    // m_button for the image and m_clickButton for the button; the templates reach the panel
    // through m_button, so it must be set before they add their texts.
    auto& view = root.AddComponent<View>();
    view.m_button = engine::RefTo(AddImage(panel, assets::ArtNames::kButton, color));
    view.m_clickButton = engine::RefTo(panel.AddComponent<engine::Button>());
    return view;
}

// A centred line almost as wide as the label, 174 by 54 units. `position` is the offset of its
// middle from the middle of the panel.
engine::Text& LabelText(engine::SceneObject& panel, const std::string& name, glm::vec2 position, int size,
                        glm::vec4 color) {
    return AddText(MakeBox(name, panel, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {kLabelSize.x - 10, 54}), "", size, color);
}

} // namespace

engine::ObjectTemplate GridLockedLabelTemplate() {
    return {"GridLockedLabel", [](engine::SceneObject& root) {
                auto& view = LabelPanel<GridLockedLabelView>(root, kLockedPanel);
                engine::SceneObject& panel = view.m_button.Get()->Object();
                // The two lines are 54 high and their middles 54 apart (24 and -30), so they meet
                // at -3 without overlapping.
                view.m_cost = engine::RefTo(LabelText(panel, "Cost", {0, 24}, 50, kGold));
                view.m_baseEffectiveness = engine::RefTo(LabelText(panel, "Effectiveness", {0, -30}, 40, kWhite));
            }};
}

engine::ObjectTemplate GridUpgradeLabelTemplate(engine::Ref<ObjectPool<FloatingText>> floatingTexts) {
    // The pool reference is copied into the function, so the template can be used long after this
    // call has returned. With the default argument it is an empty reference, and the source below
    // gets no pool.
    return {"GridUpgradeLabel", [floatingTexts](engine::SceneObject& root) {
                auto& view = LabelPanel<GridUpgradeLabelView>(root, kUpgradePanel);
                engine::SceneObject& panel = view.m_button.Get()->Object();
                view.m_cost = engine::RefTo(LabelText(panel, "Cost", {0, 34}, 46, kGold));
                // Effectiveness and level share one row: the first is anchored to the left edge
                // and aligned left, the second to the right edge and aligned right, so their
                // numbers grow towards each other.
                auto& effectiveness =
                    AddText(MakeBox("Effectiveness", panel, {0, 0.5f}, {0, 0.5f}, {8, -12}, {118, 46}), "", 36, kWhite);
                effectiveness.SetAlignment(engine::TextAlignment::MiddleLeft);
                view.m_effectiveness = engine::RefTo(effectiveness);
                auto& level = AddText(MakeBox("Level", panel, {1, 0.5f}, {1, 0.5f}, {-8, -12}, {54, 46}), "", 36, kGold);
                level.SetAlignment(engine::TextAlignment::MiddleRight);
                view.m_level = engine::RefTo(level);
                // The bar is 184 - 28 = 156 units wide, which leaves 14 on either side, and its
                // lower edge is 10 above the panel's.
                view.m_progres = engine::RefTo(FilledBar(panel, "Progress", {0, 10}, {kLabelSize.x - 28, 16}, kProgress));
                // The source is an object of its own beside the panel, and it refers to the shared
                // pool instead of owning texts.
                auto& source = engine::CreateObject("FloatingTextSource", &root).AddComponent<FloatingTextSource>();
                source.m_pool = floatingTexts;
                view.m_floatingTexts = engine::RefTo(source);
            }};
}

ObjectPool<FloatingText>& BuildFloatingTexts(engine::SceneObject& parent) {
    auto& pool = engine::CreateObject("FloatingTexts", &parent).AddComponent<ObjectPool<FloatingText>>();
    // The pool makes its texts from this template. A text has its own camera-facing canvas of 200
    // by 60 units, 2 by 0.6 in the world, so it isn't tied to the label it rises from.
    pool.SetObjectTemplate({"FloatingText", [](engine::SceneObject& root) {
                                WorldCanvas(root, {200, 60});
                                auto& text = root.AddComponent<FloatingText>();
                                text.m_text = engine::RefTo(AddText(MakeFill("Text", root), "", 48, kProgress));
                            }});
    // A tap upgrades a cell; more taps than this within a text's few seconds reuse the oldest.
    pool.SetCapacity(kFloatingTexts);
    return pool;
}

void AddCellLabels(GridCell& cell) {
    // An empty object that marks where a label belongs; the locked and upgrade labels are not
    // created here.
    engine::SceneObject& place = engine::CreateObject("LabelPlace", &cell.Object());
    place.GetTransform().SetLocalPosition(kLabelPlace);
    cell.SetLabelPlace(place);

    // Unlike the other two labels, the repair label is built at once and for each cell, as a child
    // that keeps its place over the tower.
    engine::SceneObject& repairRoot = engine::CreateObject("RepairLabel", &cell.Object());
    repairRoot.GetTransform().SetLocalPosition(kRepairLabelPlace);
    WorldCanvas(repairRoot, {170, 72});
    auto& repair = repairRoot.AddComponent<GridRepairLabelView>();
    engine::SceneObject& label = MakeFill("Label", repairRoot);
    AddImage(label, assets::ArtNames::kButton, kLockedPanel);
    // The view refers to the child and not to its own root, so the visible part can be switched
    // off while the view stays active.
    repair.m_label = label.GetRef();
    repair.m_healthBar = engine::RefTo(FilledBar(label, "Health", {0, 6}, {150, 16}, kHealth));
    // Icon and price form one centred group: the icon spans -65 to -31 from the middle, and the
    // price starts at -26 and ends at 84, just inside the label's half width of 85.
    AddImage(MakeBox("GoldIcon", label, {0.5f, 1}, {0.5f, 1}, {-48, -6}, {34, 34}), assets::ArtNames::kGoldIcon, kWhite);
    auto& price = AddText(MakeBox("Price", label, {0.5f, 1}, {0, 1}, {-26, -2}, {110, 42}), "", 36, kGold);
    price.SetAlignment(engine::TextAlignment::MiddleLeft);
    repair.m_price = engine::RefTo(price);
    // Handed over once the view has its label, bar and price.
    cell.SetRepairLabel(repair);
}

} // namespace bridgehold::scenes
