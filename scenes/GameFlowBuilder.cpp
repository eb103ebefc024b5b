/*
 * Builds the objects that steer a run: first the managers for grid upgrades, online income,
 * tutorial and gameplay, later the lose screen, the saving-off warning and the loading overlay.
 * BuildGameFlowManagers must run before BuildGameFlowScreens, which looks up the GameplayManager
 * made there. The parts are tied together by events: OnGameLoaded opens the free cells or waits
 * for the tutorial to end, and it also takes the loading overlay away.
 */
#include "scenes/GameFlowBuilder.h"

#include "assets/GeneratedArt.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/GridLabelsBuilder.h"
#include "src/camera/FloatingText.h"
#include "src/foundation/utilities/ObjectPool.h"
#include "scenes/UiBuild.h"
#include "src/economy/OnlineIncomeManager.h"
#include "src/foundation/lifecycle/LoadingManager.h"
#include "src/game/GameplayManager.h"
#include "src/game/LoseScreenManagerUI.h"
#include "src/game/LoseScreenView.h"
#include "src/game/SavingOffView.h"
#include "src/game/save/SaveUtility.h"
#include "src/grid/GridUpgradeManager.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/tutorial/TutorialManager.h"

namespace bridgehold::scenes {
namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kLoseHeadlineColor{1, 0.3f, 0.25f, 1};
constexpr glm::vec4 kOverlayColor{0.05f, 0.06f, 0.10f, 1};
constexpr glm::vec4 kWarningColor{0.75f, 0.12f, 0.10f, 0.92f};

// Over the HUD, under the top bar, where the player looks first; hidden unless saving is off.
void BuildSavingOffWarning() {
    // The canvas order 60 lies between the lose screen's 50 and the loading overlay's 90, so the
    // warning shows over a lost game but not over the loading screen.
    engine::SceneObject& canvas = MakeCanvas("SavingOffCanvas", 60);
    auto& view = canvas.AddComponent<SavingOffView>();
    engine::SceneObject& warning = MakeBox("SavingOffWarning", canvas, {0.5f, 1}, {0.5f, 1}, {0, -250}, {1040, 150});
    AddImage(warning, assets::ArtNames::kButton, kWarningColor);
    AddText(MakeBox("Label", warning, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {960, 130}), SaveUtility::SavingOffMessage, 36,
            kWhite);
    // The box is switched off, not the canvas, so the view on the canvas stays active and can show
    // the box through m_warning.
    warning.SetActive(false);
    view.m_warning = warning.GetRef();
}

} // namespace

void BuildGameFlowManagers(engine::SceneObject& managers) {
    auto& gridUpgrades = engine::CreateObject("GridUpgradeManager", &managers).AddComponent<GridUpgradeManager>();
    gridUpgrades.m_gridLockedLabelView = GridLockedLabelTemplate();
    // The pool of floating texts is created here, once, and its reference goes into the template,
    // so the upgrade labels made from it share one pool.
    gridUpgrades.m_gridUpgradeLabelView = GridUpgradeLabelTemplate(engine::RefTo(BuildFloatingTexts(managers)));
    engine::CreateObject("OnlineIncomeManager", &managers).AddComponent<OnlineIncomeManager>();
    // Off until the gameplay manager starts a tutorial; its steps come with the interface.
    auto& tutorial = engine::CreateObject("TutorialManager", &managers).AddComponent<TutorialManager>();
    tutorial.SetEnabled(false);
    // Last: its start loads the save into the managers above.
    auto& gameplay = engine::CreateObject("GameplayManager", &managers).AddComponent<GameplayManager>();
    gameplay.PlayTutorial = engine::Engine::Current().Local<TutorialLaunch>().play;
    // The free cells open once the game is loaded, or after the tutorial, which opens the cells it
    // teaches with and lets one label at a time take taps. The grid sits below the game flow, so
    // the scene makes the connection.
    gridUpgrades.Keep(gameplay.OnGameLoaded.Subscribe([&gridUpgrades, &gameplay, &tutorial] {
        if (!gameplay.IsTutorial()) {
            gridUpgrades.AddFreeCellsToGrid();
            return;
        }
        // Subscribed from inside the first handler, so the end of a tutorial is listened for only
        // in a run that has one. Until then no free cells are added here.
        gridUpgrades.Keep(tutorial.OnTutorialEnd.Subscribe([&gridUpgrades] {
            gridUpgrades.AddFreeCellsToGrid();
            gridUpgrades.SetAllLabelsInteraction(true);
        }));
    }));
}

void BuildGameFlowScreens() {
    engine::SceneObject& canvas = MakeCanvas("LoseScreenCanvas", 50);
    // Manager and view sit on the canvas and the visible parts under the panel, which can then be
    // hidden without switching the two components off.
    auto& manager = canvas.AddComponent<LoseScreenManagerUI>();
    auto& view = canvas.AddComponent<LoseScreenView>();
    manager.m_loseScreen = engine::RefTo(view);

    engine::SceneObject& panel = MakeFill("LoseScreen", canvas);
    view.m_mainObject = panel.GetRef();
    view.m_background = engine::RefTo(AddImage(panel, assets::ArtNames::kLoseBackground, LoseScreenView::BlankColor));
    // The button is on the panel that fills the canvas, so the whole screen takes the tap and not
    // just a box in it.
    view.m_playAgainButton = engine::RefTo(panel.AddComponent<engine::Button>());
    engine::SceneObject& headline =
        MakeBox("Headline", panel, {0.5f, 0.6f}, {0.5f, 0.5f}, {0, 0}, {1000, 200});
    view.m_headlineText = engine::RefTo(AddText(headline, "", 96, kLoseHeadlineColor));
    engine::SceneObject& info = MakeBox("Info", panel, {0.5f, 0.45f}, {0.5f, 0.5f}, {0, 0}, {1000, 100});
    view.m_infoText = engine::RefTo(AddText(info, "", 52, kWhite));
    // With an x scale of 0 the line has no width, so it stays invisible even when the panel is
    // shown, until its scale is raised.
    info.GetTransform().SetLocalScale({0, 1, 1});
    panel.SetActive(false);

    // The managers were built in an earlier stage and are found by object name, so these strings
    // must match the names given there.
    StagedManager<GlobalReferenceManager>("GlobalReferenceManager").m_loseScreen = engine::RefTo(manager);
    auto& gameplay = StagedManager<GameplayManager>("GameplayManager");
    BuildSavingOffWarning();

    engine::SceneObject& overlayCanvas = MakeCanvas("LoadingOverlayCanvas", 90);
    auto& loading = overlayCanvas.AddComponent<LoadingManager>();
    loading.m_Parent = overlayCanvas.GetRef();
    // A template: a name and a function that fills the root object when the overlay is made.
    // Anchors at opposite corners with no extra size stretch it over its parent, whatever the
    // screen's shape.
    loading.m_loadingScreen = {"LoadingOverlay", [](engine::SceneObject& root) {
                                   auto& rect = root.AddComponent<engine::RectTransform>();
                                   rect.SetAnchorMin({0, 0});
                                   rect.SetAnchorMax({1, 1});
                                   rect.SetSizeDelta({0, 0});
                                   AddImage(root, "", kOverlayColor);
                               }};
    loading.Keep(gameplay.OnGameLoaded.Subscribe([&loading] { loading.DestroyLoadingScreen(); }));
}

} // namespace bridgehold::scenes
