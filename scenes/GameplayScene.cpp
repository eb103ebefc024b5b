/*
 * Assembles the gameplay scene from the other builders in three stages: managers, battlefield,
 * interface. The order matters between the stages, since the interface looks up managers by name
 * and stores its views in them, and within them, since several builders use objects that an
 * earlier call created. GameplaySceneRecipe hands the stages to the engine as functions and builds
 * nothing itself.
 */
#include "scenes/GameplayScene.h"

#include "engine/core/Engine.h"
#include "scenes/BridgeBuilder.h"
#include "scenes/CameraRigBuilder.h"
#include "scenes/CrateBuilder.h"
#include "scenes/CrosshairBuilder.h"
#include "scenes/DragBuilder.h"
#include "scenes/DroneBuilder.h"
#include "scenes/EconomyBuilder.h"
#include "scenes/EffectsBuilder.h"
#include "scenes/EnemiesBuilder.h"
#include "scenes/GameFlowBuilder.h"
#include "scenes/GridBuilder.h"
#include "scenes/HudBuilder.h"
#include "scenes/OutreachBuilder.h"
#include "scenes/PremiumShopBuilder.h"
#include "scenes/PrestigeBuilder.h"
#include "scenes/SceneLayers.h"
#include "scenes/SettingsBuilder.h"
#include "scenes/ShopBuilder.h"
#include "scenes/SurroundingsBuilder.h"
#include "scenes/TutorialBuilder.h"
#include "scenes/TutorialUiBuilder.h"
#include "scenes/UiBuild.h"
#include "scenes/templates/MortarBulletTemplates.h"
#include "scenes/templates/TowerTemplates.h"
#include "src/analytics/RemoteConfig.h"
#include "src/analytics/SocialSdkInit.h"
#include "src/combat/CombatWorld.h"
#include "src/frame/FrameOrder.h"
#include "src/outreach/LeaderboardManager.h"
#include "src/combat/damage/DamageQueue.h"
#include "src/effects/EnemyDeadExplosion.h"
#include "src/interaction/TargetingManager.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/interaction/InputManager.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/presentation/UIManager.h"
#include "src/vibration/VibrationManager.h"
#include "src/enemies/deaths/EnemiesDeathQueue.h"
#include "src/towers/TowerImportManager.h"
#include "src/repair/TowerRepairManager.h"
#include "src/towers/TowerManager.h"
#include "src/waves/WavesManager.h"

namespace bridgehold::scenes {
namespace {

// The order of these lines is the order in which the managers are created and, as the start-up
// relies on it, one to keep. A new manager goes after those it needs at start.
void BuildManagers() {
    engine::SceneObject& managers = engine::CreateObject("Managers");
    // First, so the player's settings are read before anything plays, vibrates or draws.
    BuildSoundManagers(managers);
    engine::CreateObject("ResourceManager", &managers).AddComponent<ResourceManager>();
    // BuildFrameOrder is passed on without being called here.
    engine::CreateObject("CombatWorld", &managers).AddComponent<CombatWorld>(BuildFrameOrder);
    engine::CreateObject("TowerImportManager", &managers).AddComponent<TowerImportManager>();
    // The template names are set in the same statement that creates the manager, so it is never
    // without them once later managers are built.
    engine::CreateObject("TowerManager", &managers).AddComponent<TowerManager>().SetTowerTemplates(TowerTemplateNames());
    engine::CreateObject("TowerRepairManager", &managers).AddComponent<TowerRepairManager>();
    engine::CreateObject("DamageQueue", &managers).AddComponent<DamageQueue>();
    engine::CreateObject("InputManager", &managers).AddComponent<InputManager>().SetTowerLayerMask(TowerLayersMask);
    // The crosshair is built around the manager just created, so the component is added first and
    // passed in by reference.
    BuildCrosshair(engine::CreateObject("TargetingManager", &managers).AddComponent<TargetingManager>());
    engine::CreateObject("EnemiesDeathQueue", &managers).AddComponent<EnemiesDeathQueue>();
    engine::CreateObject("WavesManager", &managers).AddComponent<WavesManager>();
    engine::CreateObject("UIManager", &managers).AddComponent<UIManager>();
    // The gameplay scene stays open for the whole run, so these last as long as the game.
    engine::CreateObject("RemoteConfig", &managers).AddComponent<RemoteConfig>();
    engine::CreateObject("SocialSdkInit", &managers).AddComponent<SocialSdkInit>();
    engine::CreateObject("LeaderboardManager", &managers).AddComponent<LeaderboardManager>();
    // The enemies' materials must be there before the first enemy kind is read.
    BuildEnemyMaterials(managers);
    BuildMortarBullets(managers);
    BuildShopManagers(managers);
    BuildEconomyManagers(managers);
    BuildPremiumShopManager(managers);
    BuildPrestigeManager(managers);
    BuildDroneManager(managers);
    // Last, because the GameplayManager created in it loads the save into the managers above. A
    // manager that takes part in loading belongs before this call.
    BuildGameFlowManagers(managers);
}

// All parts hang under one "Battlefield" object. The grid has to come first, because the bridge
// needs an object the grid builder makes.
void BuildBattlefield() {
    engine::SceneObject& battlefield = engine::CreateObject("Battlefield");
    BuildGrid(battlefield);
    // BuildGrid creates "CrateSpawnPoint" directly under the battlefield. The result of FindChild
    // is dereferenced unchecked, so renaming that object, moving it below the grid or calling
    // BuildBridge earlier would break this line.
    BuildBridge(battlefield, *battlefield.FindChild("CrateSpawnPoint"));
    BuildCrates(battlefield);
    BuildSurroundings(battlefield);
    BuildCameraRig(battlefield);
    BuildHand(battlefield);
}

void BuildInterface() {
    BuildHud();
    // After the HUD: the coins fly to its counters.
    auto& references = StagedManager<GlobalReferenceManager>("GlobalReferenceManager");
    // BuildHud has stored the money panel in the reference manager by now; before that call there
    // would be no panel to pass to the effects.
    references.m_enemyDeadExplosion = engine::RefTo(BuildEffects(references.MoneyPanel()));
    BuildShop();
    BuildPremiumShop();
    BuildPrestige();
    BuildDroneScreens();
    BuildCrateView();
    // Needs the GameplayManager from the first stage, to hide the loading overlay once the game is
    // loaded.
    BuildGameFlowScreens();
    BuildRateUs();
    BuildOfflineScreen();
    BuildVideoScreens();
    BuildSettings();
    // The inner call runs first: the tutorial's interface is built, and its result goes to the
    // tutorial itself.
    BuildTutorial(BuildTutorialUi(references));
    // Last, once every control of the scene exists.
    references.AddAllSelectables();
    // Like the call above, this works on the controls that exist at this moment, so a new screen
    // has to be built before both.
    StagedManager<VibrationManager>("VibrationManager").AddAllButtons();
}

} // namespace

// The braces hold the functions themselves, in the order they are to run. Moving work from one
// stage to another also moves it to a different frame.
engine::SceneRecipe GameplaySceneRecipe() { return engine::SceneRecipe{{BuildManagers, BuildBattlefield, BuildInterface}}; }

} // namespace bridgehold::scenes
