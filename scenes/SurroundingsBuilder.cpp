#include "scenes/SurroundingsBuilder.h"

#include "assets/GeneratedArt.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshBuilders.h"
#include "scenes/BridgeBuilder.h"
#include "scenes/SceneParts.h"
#include "src/camera/CamerExtensions.h"

namespace bridgehold::scenes {
namespace {

// Wider and deeper than any view of the battlefield, so no edge is ever seen.
constexpr float HalfWidth = 90;
constexpr float FarZ = -260;
constexpr float NearZ = 70;
// The near bank starts just in front of the grid; the far one a little behind the spawn line.
constexpr float NearShoreZ = -3;
constexpr float FarShoreZ = BridgeFarEndZ - 2;
// Both banks lie a little below the deck; the water well below them.
constexpr float BankTopY = -0.2f;
constexpr float BankThickness = 2;
constexpr float WaterTopY = -1.2f;
constexpr float WaterThickness = 0.2f;
// World units one tile of texture covers.
constexpr float GrassTileSize = 6;
constexpr float WaterTileSize = 10;
constexpr glm::vec4 Untinted{1, 1, 1, 1};
// Trees are made of the surfaces too: bark from the planks, leaves from the grass.
constexpr glm::vec4 TrunkColor{0.8f, 0.7f, 0.6f, 1};
constexpr glm::vec4 CrownColor{0.7f, 0.95f, 0.6f, 1};
constexpr int TreeSegments = 8;

// A wood on the far bank that the enemies come out of, clear of the bridge's end.
struct Tree {
    float x;
    float z;
    float height;
};
constexpr Tree FarWood[] = {
    {-15, -80, 4.5f}, {-21, -86, 6.0f}, {-13, -93, 5.5f}, {-27, -79, 5.0f}, {-33, -90, 6.5f}, {-19, -101, 7.0f},
    {15, -81, 5.0f},  {22, -87, 6.5f},  {14, -95, 6.0f},  {29, -80, 4.5f},  {34, -93, 7.0f},  {6, -104, 6.5f},
    {-5, -108, 7.5f}, {-40, -99, 6.0f}, {41, -85, 5.5f},
};

void Bank(engine::SceneObject& parent, const char* name, float fromZ, float toZ) {
    const glm::vec3 size{2 * HalfWidth, BankThickness, toZ - fromZ};
    AddSlab(parent, name, {0, BankTopY - BankThickness / 2, (fromZ + toZ) / 2}, size,
            TiledMaterial(assets::ArtNames::kGround, glm::vec2(size.x, size.z) / GrassTileSize, Untinted));
}

void Trees(engine::SceneObject& parent) {
    const auto trunk = TiledMaterial(assets::ArtNames::kBridge, {1, 1}, TrunkColor);
    const auto crown = TiledMaterial(assets::ArtNames::kGround, {1, 1}, CrownColor);
    for (const Tree& tree : FarWood) {
        engine::SceneObject& object = engine::CreateObject("Tree", &parent);
        object.GetTransform().SetLocalPosition({tree.x, BankTopY, tree.z});
        const float trunkHeight = tree.height * 0.35f;
        const float crownHeight = tree.height - trunkHeight;
        // Scenery only: the grid-upgrade view leaves the trees out.
        AddPart(object, "Trunk", engine::MakeCylinder(tree.height * 0.06f, trunkHeight, TreeSegments), trunk,
                {0, trunkHeight / 2, 0})
            .SetLayer(CamerExtensions::SceneryLayer);
        AddPart(object, "Crown", engine::MakeCylinder(tree.height * 0.28f, crownHeight, TreeSegments), crown,
                {0, trunkHeight + crownHeight / 2, 0})
            .SetLayer(CamerExtensions::SceneryLayer);
    }
}

} // namespace

void BuildSurroundings(engine::SceneObject& parent) {
    engine::SceneObject& surroundings = engine::CreateObject("Surroundings", &parent);
    const glm::vec3 water{2 * HalfWidth, WaterThickness, NearZ - FarZ};
    AddSlab(surroundings, "River", {0, WaterTopY - WaterThickness / 2, (FarZ + NearZ) / 2}, water,
            TiledMaterial(assets::ArtNames::kWater, glm::vec2(water.x, water.z) / WaterTileSize, Untinted));
    Bank(surroundings, "NearBank", NearShoreZ, NearZ);
    Bank(surroundings, "FarBank", FarZ, FarShoreZ);
    Trees(surroundings);
}

} // namespace bridgehold::scenes
