#include "scenes/BridgeBuilder.h"

#include "assets/GeneratedArt.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderNames.h"
#include "src/enemies/QuadrantGrid.h"
#include "src/presentation/GlobalReferenceManager.h"

#include <memory>

namespace bridgehold::scenes {
namespace {

// The walkable width: wide enough that a crowd can flow around the blocks of a full grid
// (which reach 6 squares left and 8 right of the centre), narrow enough for a phone held upright.
constexpr float LeftSideX = -10;
constexpr float RightSideX = 10;
// Far enough out that a wave takes some 20 to 30 seconds to walk to the front row at z = 0.
constexpr float SpawnLineZ = -70;
// The deck runs past the spawn line and a little past both sides, and lies just below the cells'
// platforms.
constexpr float FrontMargin = 4;
constexpr float SideRim = 1;
constexpr float BackOfDeckZ = 16;
constexpr float DeckThickness = 0.4f;
constexpr float DeckTopY = -0.1f;
constexpr glm::vec4 DeckColor{0.62f, 0.55f, 0.46f, 1};

void Flag(engine::SceneObject& parent, const char* name, float x) {
    engine::SceneObject& flag = engine::CreateObject(name, &parent);
    flag.SetTag("SpawnLineFlag");
    flag.GetTransform().SetLocalPosition({x, 0, SpawnLineZ});
}

} // namespace

void BuildBridge(engine::SceneObject& parent, engine::SceneObject& crateSpawnPoint) {
    engine::SceneObject& bridge = engine::CreateObject("Bridge", &parent);
    const float frontZ = SpawnLineZ - FrontMargin;
    engine::SceneObject& deck = engine::CreateObject("Deck", &bridge);
    deck.GetTransform().SetLocalPosition({0, DeckTopY - DeckThickness / 2, (frontZ + BackOfDeckZ) / 2});
    auto deckMaterial = std::make_shared<engine::Material>(engine::ShaderNames::kLit);
    deckMaterial->SetTextureName(assets::ArtNames::kBridge);
    deckMaterial->SetColor(DeckColor);
    deck.AddComponent<engine::MeshRenderer>(
        engine::MakeBox({RightSideX - LeftSideX + 2 * SideRim, DeckThickness, BackOfDeckZ - frontZ}),
        deckMaterial);

    // The flags come before the lane grid, which reads the bridge's sides from them when it wakes.
    Flag(bridge, "SpawnLineFlagLeft", LeftSideX);
    Flag(bridge, "SpawnLineFlagRight", RightSideX);
    bridge.AddComponent<QuadrantGrid>();
    bridge.AddComponent<GlobalReferenceManager>().SetCrateSpwn(crateSpawnPoint);
}

} // namespace bridgehold::scenes
