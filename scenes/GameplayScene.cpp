#include "scenes/GameplayScene.h"

#include "assets/GeneratedArt.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/BridgeBuilder.h"
#include "scenes/CameraRigBuilder.h"
#include "scenes/CrosshairBuilder.h"
#include "scenes/EnemiesBuilder.h"
#include "scenes/GameFlowBuilder.h"
#include "scenes/GridBuilder.h"
#include "scenes/SceneLayers.h"
#include "scenes/SurroundingsBuilder.h"
#include "scenes/UiBuild.h"
#include "scenes/templates/MortarBulletTemplates.h"
#include "scenes/templates/TowerTemplates.h"
#include "src/combat/CombatWorld.h"
#include "src/combat/damage/DamageQueue.h"
#include "src/combat/targeting/TargetingManager.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/foundation/currency/ResourceView.h"
#include "src/interaction/InputManager.h"
#include "src/enemies/deaths/EnemiesDeathQueue.h"
#include "src/towers/TowerImportManager.h"
#include "src/towers/TowerManager.h"
#include "src/waves/WavesManager.h"

namespace bridgehold::scenes {
namespace {

constexpr glm::vec4 kTopBarColor{0.08f, 0.10f, 0.16f, 0.85f};
constexpr glm::vec4 kGoldColor{1.0f, 0.84f, 0.25f, 1};
constexpr glm::vec4 kPremiumColor{0.55f, 0.85f, 1.0f, 1};

void BuildManagers() {
    engine::SceneObject& managers = engine::CreateObject("Managers");
    engine::CreateObject("ResourceManager", &managers).AddComponent<ResourceManager>();
    engine::CreateObject("CombatWorld", &managers).AddComponent<CombatWorld>();
    engine::CreateObject("TowerImportManager", &managers).AddComponent<TowerImportManager>();
    engine::CreateObject("TowerManager", &managers).AddComponent<TowerManager>().SetTowerTemplates(TowerTemplateNames());
    engine::CreateObject("DamageQueue", &managers).AddComponent<DamageQueue>();
    engine::CreateObject("InputManager", &managers).AddComponent<InputManager>().SetTowerLayerMask(1u << TowerLayer);
    BuildCrosshair(engine::CreateObject("TargetingManager", &managers).AddComponent<TargetingManager>());
    engine::CreateObject("EnemiesDeathQueue", &managers).AddComponent<EnemiesDeathQueue>();
    engine::CreateObject("WavesManager", &managers).AddComponent<WavesManager>();
    // The enemies' materials must be there before the first enemy kind is read.
    BuildEnemyMaterials(managers);
    BuildMortarBullets(managers);
    BuildGameFlowManagers(managers);
}

void BuildBattlefield() {
    engine::SceneObject& battlefield = engine::CreateObject("Battlefield");
    BuildGrid(battlefield);
    BuildBridge(battlefield, *battlefield.FindChild("CrateSpawnPoint"));
    BuildSurroundings(battlefield);
    BuildCameraRig(battlefield);
}

void AddBalance(engine::SceneObject& bar, const std::string& name, Currency currency, float x, glm::vec4 color,
                const std::string& icon) {
    engine::SceneObject& slot = MakeBox(name, bar, {0, 0.5f}, {0, 0.5f}, {x, 0}, {360, 110});
    engine::SceneObject& iconBox = MakeBox(name + "Icon", slot, {0, 0.5f}, {0, 0.5f}, {0, 0}, {90, 90});
    AddImage(iconBox, icon, {1, 1, 1, 1});
    engine::SceneObject& valueBox = MakeBox(name + "Value", slot, {0, 0.5f}, {0, 0.5f}, {110, 0}, {250, 90});
    auto& value = AddText(valueBox, "", 56, color);
    value.SetAlignment(engine::TextAlignment::MiddleLeft);
    auto& view = slot.AddComponent<ResourceView>();
    view.m_currency = currency;
    view.m_resourceValue = engine::RefTo(value);
}

void BuildHud() {
    engine::SceneObject& canvas = MakeCanvas("HudCanvas", 10);
    engine::SceneObject& bar = MakeBox("TopBar", canvas, {0.5f, 1}, {0.5f, 1}, {0, 0}, {1080, 150});
    AddImage(bar, "", kTopBarColor);
    AddBalance(bar, "Gold", Currency::Gold, 40, kGoldColor, assets::ArtNames::kGoldIcon);
    AddBalance(bar, "Premium", Currency::Premium, 560, kPremiumColor, assets::ArtNames::kPremiumIcon);
    BuildWaveControls(canvas);
    BuildGameFlowScreens();
}

} // namespace

engine::SceneRecipe GameplaySceneRecipe() { return engine::SceneRecipe{{BuildManagers, BuildBattlefield, BuildHud}}; }

} // namespace bridgehold::scenes
