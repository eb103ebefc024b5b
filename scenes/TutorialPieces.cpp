/*
 * Turns the words of the tutorial's script into closures that build the steps. Calling a word only
 * stores its settings; the scene is touched later, when BuildTutorial runs the returned piece with
 * a step's object, the step and the tutorial's UI. Most pieces then make a child of the step with
 * one component, fill in its fields and register it with the step as an action or a condition.
 * Scene objects are looked up by name in that second stage, so the controls, cells and spots must
 * exist by then, and a name that isn't found throws std::logic_error.
 */
#include "scenes/TutorialPieces.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "scenes/TutorialUiBuilder.h"
#include "scenes/templates/TutorialArrowTemplate.h"
#include "src/grid/GridCell.h"
#include "src/tutorialui/AimingHighlight.h"
#include "src/tutorialui/TutorialPopup.h"
#include "src/tutorial/TutorialStep.h"
#include "src/tutorial/actions/AccessActions.h"
#include "src/tutorial/actions/FlowActions.h"
#include "src/tutorial/actions/GridActions.h"
#include "src/tutorial/actions/MaskActions.h"
#include "src/tutorial/actions/ObjectActions.h"
#include "src/tutorial/actions/PopupAction.h"
#include "src/tutorial/actions/TowerActions.h"
#include "src/tutorial/actions/WaveActions.h"
#include "src/tutorial/actions/WindowActions.h"
#include "src/tutorial/conditions/TowerConditions.h"
#include "src/tutorial/conditions/UiConditions.h"
#include "src/tutorial/conditions/WaveConditions.h"

#include <stdexcept>

namespace bridgehold::scenes {
namespace {

// A script that names what the scene lacks fails the scene's build, where a designer sees it.
engine::SceneObject& Named(const std::string& name) {
    // A linear search in which the first match wins, so names used by the script need to be unique
    // among live objects. Destroyed objects that are still listed are passed over.
    for (engine::SceneObject* object : engine::Engine::Current().Objects()) {
        if (object->Name() == name && !object->IsDestroyed()) {
            return *object;
        }
    }
    throw std::logic_error("The tutorial's script names \"" + name + "\", which the scene does not have");
}

// Tells two script errors apart: Named throws when no object has the name, this one when the
// object exists but lacks a T. Callers get a reference and need no null check.
template <class T> T& NamedWith(const std::string& name) {
    T* component = Named(name).GetComponent<T>();
    if (component == nullptr) {
        throw std::logic_error("The tutorial's script uses \"" + name + "\" for what it is not");
    }
    return *component;
}

// The prefix must match the one AddSpot gives its objects: "Cell/13" finds "TutorialSpot/Cell/13".
// BuildSpots makes cell spots for 13, 14 and 18 only, so "Cell/17" would throw until it is added
// there.
engine::SceneObject& Spot(const std::string& spot) { return Named("TutorialSpot/" + spot); }

// The piece's own child of the step, carrying one component.
template <class T> T& Piece(engine::SceneObject& stepObject, const char* kind) {
    return engine::CreateObject(kind, &stepObject).AddComponent<T>();
}

// The settings are captured by value because the piece runs after the word that made it has
// returned. The kind is kept as a bare pointer, so pass a string literal. Setup runs before
// AddAction, so the step is handed an action whose fields are already filled; if a lookup in setup
// throws, nothing is added to the step.
template <class T, class Setup> TutorialPiece Action(const char* kind, Setup setup) {
    return [kind, setup](engine::SceneObject& stepObject, TutorialStep& step, const TutorialUi& ui) {
        T& action = Piece<T>(stepObject, kind);
        setup(action, ui);
        step.AddAction(action);
    };
}

template <class T, class Setup> TutorialPiece Condition(const char* kind, Setup setup) {
    return [kind, setup](engine::SceneObject& stepObject, TutorialStep& step, const TutorialUi& ui) {
        T& condition = Piece<T>(stepObject, kind);
        setup(condition, ui);
        step.AddCondition(condition);
    };
}

// Generic in its first parameter, so it fits an action or condition of any type and leaves its
// fields at their defaults.
constexpr auto Plain = [](auto&, const TutorialUi&) {};

} // namespace

// Turns permissions into blocks, hence the negations: Allow({.towerDrag = true}) leaves dragging
// unblocked and blocks aiming, grid mode and repair mode. Allow({}) blocks all four.
TutorialPiece Allow(Allowed allowed) {
    return Action<BlockAccessAction>("BlockAccess", [allowed](BlockAccessAction& block, const TutorialUi&) {
        block.m_blockTowerDrag = !allowed.towerDrag;
        block.m_blockAiming = !allowed.aiming;
        block.m_blockGridMode = !allowed.gridMode;
        block.m_blockRepairMode = !allowed.repairMode;
        // From here on the blocks ignore the argument, so no step can lift them through Allow.
        block.m_blockQuickTimeEvent = true;
        block.m_blockCameraPanning = true;
        block.m_blockSpawningBetweenWaves = true;
        // Nothing the tutorial hands out may be sold while it teaches.
        block.m_blockShredder = true;
    });
}

TutorialPiece OnlyClickable(const std::string& control) {
    return Action<BlockUiAction>("BlockUi", [control](BlockUiAction& block, const TutorialUi&) {
        block.m_control = engine::RefTo(NamedWith<engine::Selectable>(control));
    });
}

// The same action as OnlyClickable, with no control named as the exception.
TutorialPiece NothingClickable() { return Action<BlockUiAction>("BlockUi", Plain); }

TutorialPiece Popup(const std::string& text) {
    return Action<PopupAction>("Popup", [text](PopupAction& popup, const TutorialUi& ui) {
        popup.m_popup = engine::RefTo(ui.popup);
        popup.m_text = text;
    });
}

TutorialPiece HighlightControl(const std::string& control) {
    return Action<FitBlendToRectAction>("FitBlendToRect", [control](FitBlendToRectAction& fit, const TutorialUi&) {
        fit.m_rect = engine::RefTo(NamedWith<engine::RectTransform>(control));
    });
}

TutorialPiece HighlightSpot(const std::string& spot) {
    return Action<FitBlendToColliderAction>("FitBlendToCollider", [spot](FitBlendToColliderAction& fit, const TutorialUi&) {
        // Relies on AddSpot giving each spot a BoxCollider. That collider is disabled and serves
        // only as the box to frame.
        fit.m_collider = engine::RefTo(*Spot(spot).GetComponent<engine::BoxCollider>());
    });
}

TutorialPiece Bounce(const std::string& button) {
    return Action<ButtonBounceAction>("ButtonBounce", [button](ButtonBounceAction& bounce, const TutorialUi&) {
        bounce.m_button = Named(button).GetRef();
    });
}

TutorialPiece OpenWindow(UiWindowType window) {
    return Action<OpenUiIfNotOpen>("OpenUiIfNotOpen", [window](OpenUiIfNotOpen& open, const TutorialUi&) { open.m_window = window; });
}

TutorialPiece ShopPage(int page) {
    return Action<ChangeShopPageAction>("ChangeShopPage", [page](ChangeShopPageAction& change, const TutorialUi&) { change.m_page = page; });
}

// Both lists reach the action as given, with no comparison of their lengths here: the script
// passes {10} with {14} in one step and {0, 10} with {13, 14, 17} in another.
TutorialPiece PlaceTowers(std::vector<int> towers, std::vector<int> cells) {
    return Action<Step0TowersSpawnAction>("Step0TowersSpawn", [towers, cells](Step0TowersSpawnAction& spawn, const TutorialUi&) {
        spawn.m_towers = towers;
        spawn.m_cells = cells;
    });
}

TutorialPiece UnlockCell(int cell) {
    return Action<UnlockGridAction>("UnlockGrid", [cell](UnlockGridAction& unlock, const TutorialUi&) { unlock.m_cell = cell; });
}

TutorialPiece OnlyCellToUpgrade(int cell) {
    return Action<UnlockGridUpgradeAction>("UnlockGridUpgrade", [cell](UnlockGridUpgradeAction& unlock, const TutorialUi&) {
        // Resolves the index to the cell's component through its object name, 13 becoming
        // "GridCell_13", whereas UnlockCell hands over the bare index.
        unlock.m_cell = engine::RefTo(NamedWith<GridCell>("GridCell_" + std::to_string(cell)));
    });
}

TutorialPiece StartTutorialWave() { return Action<Wave0Action>("Wave0", Plain); }
TutorialPiece KeepTowersStanding() { return Action<MakeTowerInvincible>("MakeTowerInvincible", Plain); }
TutorialPiece HideTowerRange() { return Action<DisableTowerRangeAction>("DisableTowerRange", Plain); }

// The watch and the condition it feeds are one pair: the condition is made with the watch and
// joins the step's conditions through EnemyInRange.
TutorialPiece WatchForEnemyInRange() {
    return [](engine::SceneObject& stepObject, TutorialStep& step, const TutorialUi&) {
        // Made first because the watch needs a reference to it. It is not added to the step here,
        // so a script that lists only the watch gets no condition from it.
        auto& condition = Piece<EnemyInRangeCondition>(stepObject, "EnemyInRange");
        condition.m_showRange = true;
        auto& watch = Piece<EnemyInRangeEventHandlerAction>(stepObject, "EnemyInRangeEventHandler");
        watch.m_condition = engine::RefTo(condition);
        step.AddAction(watch);
    };
}

TutorialPiece EnemyInRange() {
    return [](engine::SceneObject& stepObject, TutorialStep& step, const TutorialUi&) {
        // Creates nothing: it looks for the condition WatchForEnemyInRange left under the same
        // step. This works because BuildTutorial runs a step's actions before its conditions.
        EnemyInRangeCondition* condition = stepObject.GetComponentInChildren<EnemyInRangeCondition>(true);
        if (condition == nullptr) {
            throw std::logic_error("The tutorial's script waits for an enemy in range without watching for one");
        }
        step.AddCondition(*condition);
    };
}

TutorialPiece DamageTowers(int percent) {
    return Action<DamageTowersAction>("DamageTowers", [percent](DamageTowersAction& damage, const TutorialUi&) { damage.m_percent = percent; });
}

TutorialPiece ArrowsOnDamagedTowers() {
    return Action<ArrowOnDamagedTurrets>("ArrowOnDamagedTurrets", [](ArrowOnDamagedTurrets& arrows, const TutorialUi&) {
        arrows.m_arrowTemplate = kTutorialArrowTemplate;
    });
}

TutorialPiece CrateWith(TowerType type, int level) {
    return Action<SpawnTowerAction>("SpawnTower", [type, level](SpawnTowerAction& spawn, const TutorialUi&) {
        spawn.m_type = type;
        spawn.m_level = level;
    });
}

TutorialPiece LetTimeRun() {
    return Action<StopTimeAction>("StopTime", [](StopTimeAction& time, const TutorialUi&) { time.m_stop = false; });
}

TutorialPiece SaveGame() { return Action<SaveGameAction>("SaveGame", Plain); }

// BuildTutorial runs this itself for each step, ahead of the scripted pieces, so the script
// needn't list it.
TutorialPiece Report(const std::string& analyticsEvent) {
    return Action<SendAnalyticsEventAction>("SendAnalyticsEvent", [analyticsEvent](SendAnalyticsEventAction& report, const TutorialUi&) {
        report.m_eventName = analyticsEvent;
    });
}

TutorialPiece PopupConfirmed() {
    return Condition<ButtonClickCondition>("ButtonClick", [](ButtonClickCondition& click, const TutorialUi& ui) {
        click.m_button = ui.popup.m_confirmButton;
    });
}

TutorialPiece WindowOpen(UiWindowType window) {
    return Condition<WindowOpenCondition>("WindowOpen", [window](WindowOpenCondition& open, const TutorialUi&) { open.m_window = window; });
}

// Shares its condition type with WindowOpen and differs only in the closed flag.
TutorialPiece WindowClosed(UiWindowType window) {
    return Condition<WindowOpenCondition>("WindowOpen", [window](WindowOpenCondition& open, const TutorialUi&) {
        open.m_window = window;
        open.m_closed = true;
    });
}

TutorialPiece BoughtInShop(int count) {
    return Condition<BoughtInShopCondition>("BoughtInShop", [count](BoughtInShopCondition& bought, const TutorialUi&) { bought.m_count = count; });
}

TutorialPiece TowerOnGrid(TowerType type, int level) {
    return Condition<TowerTypeCondition>("TowerType", [type, level](TowerTypeCondition& tower, const TutorialUi&) {
        tower.m_type = type;
        tower.m_level = level;
    });
}

TutorialPiece AimingByHand() {
    return Condition<AimingCondition>("Aiming", [](AimingCondition& aiming, const TutorialUi& ui) {
        aiming.m_tooltip = ui.aimingTooltip.GetRef();
        aiming.m_highlight = engine::RefTo(ui.aimingHighlight);
    });
}

TutorialPiece WaveReached(int wave) {
    return Condition<WaveCompletedCondition>("WaveCompleted", [wave](WaveCompletedCondition& completed, const TutorialUi&) { completed.m_wave = wave; });
}

TutorialPiece CellUpgradedTo(int level) {
    return Condition<CellLevelCondition>("CellLevel", [level](CellLevelCondition& cell, const TutorialUi&) { cell.m_level = level; });
}

TutorialPiece TowersHealthy() {
    return Condition<TowersHealthCondition>("TowersHealth", [](TowersHealthCondition& health, const TutorialUi&) { health.m_percent = 100; });
}

// Adds neither a child nor a component; it writes straight to the step, so a second DropAt in one
// step would replace the first.
TutorialPiece DropAt(const std::string& spot) {
    return [spot](engine::SceneObject&, TutorialStep& step, const TutorialUi&) { step.m_dropAt = Spot(spot).GetRef(); };
}

} // namespace bridgehold::scenes
