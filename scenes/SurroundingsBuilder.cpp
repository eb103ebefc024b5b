#include "scenes/SurroundingsBuilder.h"

#include "assets/GeneratedArt.h"
#include "engine/animation/Drift.h"
#include "engine/animation/Sway.h"
#include "engine/animation/TextureScroll.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/ShaderNames.h"
#include "scenes/BridgeBuilder.h"
#include "scenes/SceneParts.h"
#include "src/camera/CamerExtensions.h"

#include <glm/common.hpp>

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
// The river runs under the bridge from left to right, slowly enough to read as a broad river.
constexpr glm::vec2 RiverTilesPerSecond{0.1f, 0.015f};
// Trees lean a couple of degrees in the wind, the tall ones slower.
constexpr float SwayDegrees = 2.5f;
constexpr float SwaySecondsPerUnitOfHeight = 0.6f;

// Shadows of clouds sail slowly over the whole battlefield, just above the deck, so even a still
// defence lies in a moving light. Faint, so they never hide what a player reads on the deck.
constexpr glm::vec4 CloudShadowColor{0.02f, 0.04f, 0.10f, 0.3f};
constexpr float CloudShadowY = 0.0f;
// The wind blows across the bridge.
constexpr glm::vec3 CloudVelocity{1.6f, 0, 0};
// A run from well left of the widest view to well right of it.
constexpr float CloudRunStartX = -60;
constexpr float CloudRun = 120;
struct Cloud {
    float z;
    float width;
    float startShare;
};
// Over the middle and far end of the bridge only: a shadow near the camera would cover half the
// screen, and blending that much costs a software renderer more than the rest of the scenery.
constexpr Cloud Clouds[] = {{-16, 22, 0.45f}, {-34, 26, 0.7f}, {-56, 30, 0.3f}};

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
        // Phases from the tree's place, so neighbours are never in step.
        object.AddComponent<engine::Sway>().Configure(SwayDegrees, tree.height * SwaySecondsPerUnitOfHeight,
                                                      glm::fract((tree.x * 0.37f) + (tree.z * 0.11f)));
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

void CloudShadows(engine::SceneObject& parent) {
    auto material = std::make_shared<engine::Material>(engine::ShaderNames::kParticle);
    material->SetTextureName(assets::ArtNames::kCloudShadow);
    material->SetColor(CloudShadowColor);
    for (const Cloud& cloud : Clouds) {
        engine::SceneObject& shadow = AddPart(parent, "CloudShadow", engine::MakeQuad(cloud.width, cloud.width * 0.6f),
                                              material, {CloudRunStartX, CloudShadowY, cloud.z});
        shadow.GetTransform().SetLocalEulerAngles({90, 0, 0});
        shadow.AddComponent<engine::Drift>().Configure(CloudVelocity, CloudRun, cloud.startShare);
    }
}

} // namespace

void BuildSurroundings(engine::SceneObject& parent) {
    engine::SceneObject& surroundings = engine::CreateObject("Surroundings", &parent);
    const glm::vec3 water{2 * HalfWidth, WaterThickness, NearZ - FarZ};
    auto waterMaterial = TiledMaterial(assets::ArtNames::kWater, glm::vec2(water.x, water.z) / WaterTileSize, Untinted);
    AddSlab(surroundings, "River", {0, WaterTopY - WaterThickness / 2, (FarZ + NearZ) / 2}, water, waterMaterial)
        .AddComponent<engine::TextureScroll>()
        .Configure(waterMaterial, RiverTilesPerSecond);
    Bank(surroundings, "NearBank", NearShoreZ, NearZ);
    Bank(surroundings, "FarBank", FarZ, FarShoreZ);
    Trees(surroundings);
    CloudShadows(surroundings);
}

} // namespace bridgehold::scenes
