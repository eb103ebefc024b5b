#include "scenes/GridBuilder.h"

#include "assets/GeneratedArt.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/ShaderNames.h"
#include "scenes/SceneParts.h"
#include "src/grid/GridCell.h"
#include "src/grid/GridManager.h"
#include "src/grid/GridViewManager.h"

#include <memory>
#include <string>

namespace bridgehold::scenes {
namespace {

constexpr float CellSpacing = 2.0f;
constexpr glm::vec3 PlatformSize{1.8f, 0.2f, 1.8f};
// The stone slab texture, a little cooler than the bridge's planks around it.
constexpr glm::vec4 PlatformColor{0.9f, 0.93f, 1.0f, 1};
// Behind the back row: an enemy that gets this far has gone through the whole defence.
constexpr glm::vec3 CrateSpawnPosition{0, 0, CellSpacing * GridRows + 2};

// The platform sinks when a wall is placed and rises with it out of the cell in 2.1 s.
std::shared_ptr<const engine::AnimatorController> PlatformAnimations() {
    auto idle = std::make_shared<engine::AnimationClip>("Idle", 1.0f, true);
    auto open = std::make_shared<engine::AnimationClip>("Open", 2.1f);
    open->AddCurve(engine::AnimationCurve(engine::AnimatedProperty::LocalPositionY, {{0, -1}, {0.3f, -1}, {2.1f, 0}}));
    return std::make_shared<engine::AnimatorController>(
        "Idle", std::vector<engine::AnimatorState>{{"Idle", idle, ""}, {"Open", open, "Idle"}},
        std::vector<engine::AnimatorTransition>{{std::string(engine::AnimatorController::kAnyState), "Open", "Open"}});
}

void BuildCell(engine::SceneObject& grid, int row, int column, const std::shared_ptr<const engine::Mesh>& mesh,
               const std::shared_ptr<engine::Material>& material,
               const std::shared_ptr<const engine::AnimatorController>& animations) {
    engine::SceneObject& cellObject =
        engine::CreateObject("GridCell_" + std::to_string(row * GridColumns + column), &grid);
    const float left = -CellSpacing * (GridColumns - 1) / 2;
    cellObject.GetTransform().SetLocalPosition({left + CellSpacing * column, 0, CellSpacing * row});
    GridCell& cell = cellObject.AddComponent<GridCell>();

    engine::SceneObject& platform = AddPart(cellObject, "Platform", mesh, material, {0, 0, 0});
    platform.AddComponent<engine::Animator>(animations);
    cell.SetPlatform(platform);
}

} // namespace

void BuildGrid(engine::SceneObject& parent) {
    engine::SceneObject& grid = engine::CreateObject("Grid", &parent);
    GridManager& gridManager = grid.AddComponent<GridManager>();
    grid.AddComponent<GridViewManager>();

    engine::SceneObject& crateSpawnPoint = engine::CreateObject("CrateSpawnPoint", &parent);
    crateSpawnPoint.GetTransform().SetLocalPosition(CrateSpawnPosition);
    gridManager.SetCrateSpawnPoint(crateSpawnPoint);

    const auto mesh = engine::MakeBox(PlatformSize);
    auto material = std::make_shared<engine::Material>(engine::ShaderNames::kLit);
    material->SetTextureName(assets::ArtNames::kGridPlatform);
    material->SetColor(PlatformColor);
    const auto animations = PlatformAnimations();
    for (int row = 0; row < GridRows; ++row) {
        for (int column = 0; column < GridColumns; ++column) {
            BuildCell(grid, row, column, mesh, material, animations);
        }
    }
}

} // namespace bridgehold::scenes
