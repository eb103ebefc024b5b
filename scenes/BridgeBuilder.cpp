#include "scenes/BridgeBuilder.h"

#include "assets/GeneratedArt.h"
#include "engine/core/Engine.h"
#include "engine/physics/PlaneCollider.h"
#include "scenes/SceneParts.h"
#include "src/enemies/QuadrantGrid.h"
#include "src/combat/targeting/TargetableArea.h"
#include "src/presentation/GlobalReferenceManager.h"

namespace bridgehold::scenes {
namespace {

// The walkable width: wide enough that a crowd can flow around the blocks of a full grid
// (which reach 6 squares left and 8 right of the centre), narrow enough for a phone held upright.
constexpr float LeftSideX = -10;
constexpr float RightSideX = 10;
// Far enough out that a wave takes some 20 to 30 seconds to walk to the front row at z = 0.
constexpr float SpawnLineZ = -70;
static_assert(BridgeFarEndZ < SpawnLineZ && BridgeHalfWidth > RightSideX && -BridgeHalfWidth < LeftSideX,
              "the deck reaches past the spawn line and both sides");
// The deck lies just below the cells' platforms and runs on past the crate spawn point.
constexpr float BackOfDeckZ = 16;
constexpr float DeckThickness = 0.6f;
constexpr float DeckTopY = -0.1f;
// A plank tile (four planks) covers this many world units each way.
constexpr float PlankTileSize = 2;
constexpr glm::vec4 DeckColor{1, 1, 1, 1};
// Low beams along both edges, outside the walkable width, show where the deck ends.
constexpr glm::vec2 RailSize{0.45f, 0.5f};
constexpr glm::vec4 RailColor{0.55f, 0.42f, 0.3f, 1};
// A finger on the deck in front of the grid aims the towers; the grid and what lies behind it are
// for picking towers up.
constexpr float TargetableAreaBackZ = -1.2f;

void Flag(engine::SceneObject& parent, const char* name, float x) {
    engine::SceneObject& flag = engine::CreateObject(name, &parent);
    flag.SetTag("SpawnLineFlag");
    flag.GetTransform().SetLocalPosition({x, 0, SpawnLineZ});
}

void BuildDeck(engine::SceneObject& bridge) {
    const glm::vec3 size{2 * BridgeHalfWidth, DeckThickness, BackOfDeckZ - BridgeFarEndZ};
    const float middleZ = (BridgeFarEndZ + BackOfDeckZ) / 2;
    AddSlab(bridge, "Deck", {0, DeckTopY - DeckThickness / 2, middleZ}, size,
            TiledMaterial(assets::ArtNames::kBridge, glm::vec2(size.x, size.z) / PlankTileSize, DeckColor));
    const auto rail = TiledMaterial(assets::ArtNames::kBridge, {1, size.z / PlankTileSize}, RailColor);
    const float railX = BridgeHalfWidth - RailSize.x / 2;
    const float railY = DeckTopY + RailSize.y / 2;
    AddSlab(bridge, "RailLeft", {-railX, railY, middleZ}, {RailSize.x, RailSize.y, size.z}, rail);
    AddSlab(bridge, "RailRight", {railX, railY, middleZ}, {RailSize.x, RailSize.y, size.z}, rail);
}

void BuildTargetableArea(engine::SceneObject& bridge) {
    engine::SceneObject& area = engine::CreateObject("TargetableArea", &bridge);
    area.SetTag(std::string(TargetableAreaTag));
    area.SetLayer(TargetableAreaLayer);
    area.GetTransform().SetLocalPosition({0, DeckTopY, (BridgeFarEndZ + TargetableAreaBackZ) / 2});
    area.AddComponent<engine::PlaneCollider>().SetSize({2 * BridgeHalfWidth, TargetableAreaBackZ - BridgeFarEndZ});
}

} // namespace

void BuildBridge(engine::SceneObject& parent, engine::SceneObject& crateSpawnPoint) {
    engine::SceneObject& bridge = engine::CreateObject("Bridge", &parent);
    BuildDeck(bridge);
    BuildTargetableArea(bridge);
    // The flags come before the lane grid, which reads the bridge's sides from them when it wakes.
    Flag(bridge, "SpawnLineFlagLeft", LeftSideX);
    Flag(bridge, "SpawnLineFlagRight", RightSideX);
    bridge.AddComponent<QuadrantGrid>();
    bridge.AddComponent<GlobalReferenceManager>().SetCrateSpwn(crateSpawnPoint);
}

} // namespace bridgehold::scenes
