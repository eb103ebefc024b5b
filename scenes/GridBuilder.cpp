/*
 * Lays out the grid of tower cells and the crate spawn point behind it. BuildGrid prepares the
 * meshes, materials, animations and dissolve effect once in a CellLook, and BuildCell then
 * assembles a cell from it: the cell component, the platform with its animator, the glow, the
 * dissolve effect and the labels. The cell component is created before the other parts because
 * they are handed to it as they are made. Cells share what the CellLook holds, apart from the
 * platform material, which is copied for each.
 */
#include "scenes/GridBuilder.h"

#include "assets/GeneratedArt.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/HighlightAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/ShaderNames.h"
#include "scenes/GridLabelsBuilder.h"
#include "scenes/SceneParts.h"
#include "src/grid/GridCell.h"
#include "src/grid/GridCellTutorial.h"
#include "src/grid/GridUpgradeRepo.h"
#include "src/grid/GridManager.h"
#include "src/grid/GridViewManager.h"

#include <memory>
#include <string>

namespace bridgehold::scenes {
namespace {

constexpr float CellSpacing = 2.0f;
constexpr glm::vec3 PlatformSize{1.8f, 0.2f, 1.8f};
constexpr glm::vec4 DissolveColor{0.75f, 0.95f, 1.0f, 1};
// As long as the towers' own dissolve.
constexpr float DissolveSeconds = 2;
// Behind the back row: an enemy that gets this far has gone through the whole defence.
constexpr glm::vec3 CrateSpawnPosition{0, 0, CellSpacing * GridRows + 2};

// The glow of a cell whose tower the carried one can merge with: a warm frame just above the slab.
constexpr glm::vec4 HighlightColor{1.0f, 0.85f, 0.3f, 0.9f};
// Wider than the 1.8 slab, so the frame reaches 0.1 past it on each side and meets the glow of the
// next cell.
constexpr float HighlightSide = 2.0f;

// The platform sinks when a wall is placed and rises with it out of the cell in 2.1 s.
std::shared_ptr<const engine::AnimatorController> PlatformAnimations() {
    // Idle has no curve, so it leaves the platform where it is.
    auto idle = std::make_shared<engine::AnimationClip>("Idle", 1.0f, true);
    auto open = std::make_shared<engine::AnimationClip>("Open", 2.1f);
    // The platform waits one unit down for 0.3 s, then rises for 1.8 s. The last key sits at the
    // clip's full length of 2.1 s, so the two numbers have to change together.
    open->AddCurve(engine::AnimationCurve(engine::AnimatedProperty::LocalPositionY, {{0, -1}, {0.3f, -1}, {2.1f, 0}}));
    // Open can be entered from any state, so a second opening can start while one is still
    // playing, and it names Idle as the state that follows.
    return std::make_shared<engine::AnimatorController>(
        "Idle", std::vector<engine::AnimatorState>{{"Idle", idle, ""}, {"Open", open, "Idle"}},
        std::vector<engine::AnimatorTransition>{{std::string(engine::AnimatorController::kAnyState), "Open", "Open"}});
}

// A pale copy of the platform that sinks away into the bridge while the cell locks.
engine::ObjectTemplate DissolveEffect(const std::shared_ptr<const engine::Mesh>& mesh) {
    auto material = std::make_shared<engine::Material>(engine::ShaderNames::kLit);
    material->SetTextureName(assets::ArtNames::kGridPlatform);
    material->SetColor(DissolveColor);
    // Mesh and material are captured as shared pointers, so they live as long as the template
    // does, and the effects made from it share them.
    return {"CellDissolve", [mesh, material](engine::SceneObject& root) {
                AddPart(root, "Platform", mesh, material, {0, 0, 0});
                // Only the height shrinks to 0, so the slab flattens in place. The weak guard ties
                // the tween to the effect object, and the handler looks the object up again
                // through its reference, since it may be gone by the time the tween ends.
                engine::TweenScale(root, {1, 0, 1}, DissolveSeconds)
                    .SetGuard(root.GetRef().Weak())
                    .OnComplete([ref = root.GetRef()] {
                        if (engine::SceneObject* effect = ref.Get()) {
                            engine::Destroy(*effect);
                        }
                    });
            }};
}

constexpr int TutorialUpgradeLevels = 1;
constexpr double TutorialUpgradeCost = 20;
constexpr float TutorialUpgradeCostIncrease = 1.1f;

// What the cells have in common, built once for the whole grid. The platform material is a pattern
// that BuildCell copies; the rest is shared, so changing the highlight material would change the
// glow of every cell.
struct CellLook {
    std::shared_ptr<const engine::Mesh> platformMesh;
    std::shared_ptr<engine::Material> platformMaterial;
    std::shared_ptr<const engine::AnimatorController> animations;
    std::shared_ptr<const engine::Mesh> highlightMesh;
    std::shared_ptr<engine::Material> highlightMaterial;
    engine::ObjectTemplate dissolve;
};

// Adds the glow 0.03 above the slab's top face (0.2 / 2 + 0.03 = 0.13 above the cell's origin), so
// the two surfaces don't flicker through each other. The quarter turn about x lays the upright
// quad flat. The animation sits on the cell and drives the glow as a separate object.
void AddHighlight(engine::SceneObject& cellObject, GridCell& cell, const CellLook& look) {
    engine::SceneObject& glow = AddPart(cellObject, "Highlight", look.highlightMesh, look.highlightMaterial,
                                        {0, PlatformSize.y / 2 + 0.03f, 0});
    glow.GetTransform().SetLocalEulerAngles({90, 0, 0});
    auto& highlight = cellObject.AddComponent<engine::HighlightAnimation>();
    highlight.SetGlow(glow);
    cell.SetHighlight(engine::RefTo(highlight));
}

// The cell the tutorial teaches upgrading on: its first upgrade costs what a new player has then.
GridCell& AddCell(engine::SceneObject& cellObject, int index) {
    if (index != TutorialUpgradeCell) {
        return cellObject.AddComponent<GridCell>();
    }
    auto& cell = cellObject.AddComponent<GridCellTutorial>();
    // The unlock cost still comes from the upgrade repository; the levels, upgrade cost and
    // increase are the constants above.
    cell.SetMockCosts(TutorialUpgradeLevels, GridUpgradeRepo::Instance().UnlockCost(index).Value(), TutorialUpgradeCost,
                      TutorialUpgradeCostIncrease);
    return cell;
}

void BuildCell(engine::SceneObject& grid, int row, int column, const CellLook& look) {
    // Cells are numbered row by row: row 3, column 1 is 3 * 4 + 1 = 13, the tutorial's upgrade
    // cell. Changing GridColumns therefore moves that cell to another place.
    const int index = row * GridColumns + column;
    engine::SceneObject& cellObject = engine::CreateObject("GridCell_" + std::to_string(index), &grid);
    // Centres the columns on x = 0: with four columns, left is -2 * 3 / 2 = -3 and the cells stand
    // at -3, -1, 1 and 3. The rows run from z = 0 to z = 8, and the crate spawn point lies at 12.
    const float left = -CellSpacing * (GridColumns - 1) / 2;
    cellObject.GetTransform().SetLocalPosition({left + CellSpacing * column, 0, CellSpacing * row});
    GridCell& cell = AddCell(cellObject, index);

    // A material of its own: the cell's stone shows its level.
    engine::SceneObject& platform = AddPart(cellObject, "Platform", look.platformMesh,
                                            std::make_shared<engine::Material>(*look.platformMaterial), {0, 0, 0});
    // The animator is on the platform and not on the cell, so the curve moves the slab alone while
    // the glow and the labels keep their height.
    platform.AddComponent<engine::Animator>(look.animations);
    cell.SetPlatform(platform);
    AddHighlight(cellObject, cell, look);
    cell.SetDissolveEffect(look.dissolve);
    AddCellLabels(cell);
}

} // namespace

void BuildGrid(engine::SceneObject& parent) {
    engine::SceneObject& grid = engine::CreateObject("Grid", &parent);
    GridManager& gridManager = grid.AddComponent<GridManager>();
    grid.AddComponent<GridViewManager>();

    // A child of `parent` and not of the grid, because the scene looks it up by this name among
    // the battlefield's direct children.
    engine::SceneObject& crateSpawnPoint = engine::CreateObject("CrateSpawnPoint", &parent);
    crateSpawnPoint.GetTransform().SetLocalPosition(CrateSpawnPosition);
    gridManager.SetCrateSpawnPoint(crateSpawnPoint);

    // The values follow the order of CellLook's fields. The dissolve effect stays empty at first
    // because it needs the platform mesh made here, and it is filled in below before any cell is
    // built.
    CellLook look{engine::MakeBox(PlatformSize), std::make_shared<engine::Material>(engine::ShaderNames::kLit),
                  PlatformAnimations(), engine::MakeQuad(HighlightSide, HighlightSide),
                  std::make_shared<engine::Material>(engine::ShaderNames::kUnlit), {}};
    look.platformMaterial->SetTextureName(assets::ArtNames::kGridPlatform);
    look.highlightMaterial->SetTextureName(assets::ArtNames::kCellHighlight);
    look.highlightMaterial->SetColor(HighlightColor);
    look.dissolve = DissolveEffect(look.platformMesh);
    for (int row = 0; row < GridRows; ++row) {
        for (int column = 0; column < GridColumns; ++column) {
            BuildCell(grid, row, column, look);
        }
    }
}

} // namespace bridgehold::scenes
