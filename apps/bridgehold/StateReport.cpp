/*
 * Builds one JSON snapshot of the running game out of its managers, views and combat world.
 * BuildStateReport creates the object and passes it through helpers that each add their own keys;
 * ReportWave can also be called by itself. Much of what they read exists only in some scenes, so a
 * helper leaves its key out when its source is absent, while a null usually means that the source
 * is there with nothing to show. Positions on the screen go through ScreenPoint. The object is an
 * ordered_json, so keys appear in the order in which they are first written.
 */
#include "apps/bridgehold/StateReport.h"

#include "apps/bridgehold/SoundReport.h"
#include "apps/bridgehold/ViewCommands.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/LogicalScreen.h"
#include "engine/ecs/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "src/camera/CameraManager.h"
#include "src/combat/CombatWorld.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/crates/CrateDropManager.h"
#include "src/drag/Shredder.h"
#include "src/drag/TowerDragAndDrop.h"
#include "src/drone/QTEDroneController.h"
#include "src/drone/QuickTimeEventGoldView.h"
#include "src/drone/QuickTimeEventManager.h"
#include "src/drone/QuickTimeEventManagerUI.h"
#include "src/drone/QuickTimeEventPremiumView.h"
#include "src/economy/OnlineIncomeManager.h"
#include "src/economy/FreeCashView.h"
#include "src/economy/OfflineManager.h"
#include "src/economy/PremiumShopManager.h"
#include "src/economy/OfflineScreenManagerUI.h"
#include "src/economy/OfflineScreenView.h"
#include "src/economy/VideoAdWrapper.h"
#include "engine/services/LocalRewardedVideo.h"
#include "engine/services/Services.h"
#include "src/foundation/services/GameServices.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/game/GameplayManager.h"
#include "src/game/LoseScreenManagerUI.h"
#include "src/game/save/SaveUtility.h"
#include "src/grid/GridCell.h"
#include "src/grid/GridUpgradeModeView.h"
#include "src/interaction/InputManager.h"
#include "src/repair/TowerRepairManager.h"
#include "src/presentation/BlurBackgroundView.h"
#include "src/presentation/BottomPanelView.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/presentation/ToastView.h"
#include "src/presentation/TopPanelView.h"
#include "src/presentation/WarningScreenView.h"
#include "src/prestige/Prestige.h"
#include "src/prestige/PrestigeManager.h"
#include "src/shop/ShopView.h"
#include "src/shop/TowerBuyManager.h"
#include "src/shop/UnlockableManager.h"
#include "src/towers/Tower.h"
#include "src/towers/TowerManager.h"
#include "src/towers/TowerTypeHelper.h"
#include "src/tutorial/TutorialManager.h"
#include "src/tutorial/TutorialStep.h"
#include "src/tutorial/actions/TowerActions.h"
#include "src/tutorial/conditions/UiConditions.h"
#include "src/tutorialui/BlendController.h"
#include "src/tutorialui/TutorialPopup.h"
#include "src/waves/BossProgresView.h"
#include "src/waves/ProgresBarView.h"
#include "src/waves/WavePrizeView.h"
#include "src/waves/WaveProgressStep.h"
#include "src/waves/WavesManager.h"

#include <array>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace bridgehold {
namespace {

using Json = nlohmann::ordered_json;

// The common part for towers on cells, off the grid and from a crate; callers add position or
// price to the returned object. The three attack keys are missing for a wall, not zero, so a
// reader must test for them.
Json DescribeTower(const Tower& tower) {
    Json entry{{"key", tower.GetKey()},
               {"id", tower.ID},
               {"type", TowerTypeHelper::Name(tower.Type)},
               {"level", tower.Level()},
               {"hp", tower.GetCurrentHealth()},
               {"maxHp", tower.GetMaxHealth()}};
    // A wall only takes blows.
    if (tower.Type != TowerType::Wall) {
        entry["damage"] = tower.GetAttackDamage();
        entry["attackSpeed"] = tower.GetAttackSpeed();
        entry["range"] = tower.GetMaxRange();
    }
    return entry;
}

// Where the main camera shows a point now, in logical-screen pixels; null when it is not on screen.
Json ScreenPoint(const glm::vec3& world) {
    // Without a live main camera each point is reported as null, the same answer as for a point
    // out of view.
    const engine::Camera* camera = CameraManager::LiveMainCamera();
    if (camera == nullptr) {
        return nullptr;
    }
    // A point behind the camera can still project to an x and y within the screen, so its depth
    // must lie beyond the near plane too. The edges are inclusive: x = 0 and x = kWidth both count
    // as on screen.
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    const bool onScreen = screen.z > camera->NearClipPlane() && screen.x >= 0 && screen.y >= 0 &&
                          screen.x <= engine::LogicalScreen::kWidth && screen.y <= engine::LogicalScreen::kHeight;
    // Two numbers in braces become the array [x, y]; a default Json is null.
    return onScreen ? Json{screen.x, screen.y} : Json();
}

// A tower on no cell is told by where it is.
Json DescribeTowerOffGrid(const Tower& tower) {
    // The world position is given next to the screen point because the latter is null whenever the
    // tower is out of view.
    Json entry = DescribeTower(tower);
    const glm::vec3 position = tower.GetTransform().Position();
    entry["x"] = position.x;
    entry["y"] = position.y;
    entry["z"] = position.z;
    entry["screen"] = ScreenPoint(position);
    return entry;
}

// Every cell of the scene in cell-index order; a cell the grid has not set up yet counts as locked.
std::vector<const GridCell*> SceneCells() {
    std::vector<const GridCell*> cells;
    for (const engine::SceneObject* object : engine::Engine::Current().Objects()) {
        if (const GridCell* cell = object->GetComponent<GridCell>()) {
            cells.push_back(cell);
        }
    }
    // Objects come in the engine's order, not the grid's. Cells with indexes 2, -1, 0, -1 end up
    // as -1, -1, 0, 2, and the stable sort keeps the two equal ones in the order they were found.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const GridCell* a, const GridCell* b) { return a->Index() < b->Index(); });
    return cells;
}

// Writes two lists: "cells", each with its tower or null, and "towersOffGrid" with the remaining
// active towers. The first pass remembers the towers it meets, which is what lets the second one
// leave them out.
void ReportGrid(Json& state) {
    Json cells = Json::array();
    std::set<const Tower*> onGrid;
    for (const GridCell* cell : SceneCells()) {
        const Tower* tower = cell->Tower();
        if (tower != nullptr) {
            onGrid.insert(tower);
        }
        // Levels from 0 up are unlocked ones and negative values are codes. The price below is
        // picked in a fixed order: a negative index gives null, a locked cell its unlock cost, a
        // cell at its last level null, and any other cell its upgrade cost. The index must be
        // tested first, so that no cost is asked of a cell without a place in the grid.
        const bool unlocked = cell->Level() >= 0;
        // What a tap on the cell's label would cost now: its unlock, or its next upgrade with the
        // selector's levels; null at the last level.
        const Json price = cell->Index() < 0 ? Json()
                           : !unlocked ? Json(cell->UnlockCost().Value())
                           : cell->AtLastLevel() ? Json()
                                                 : Json(cell->UpgradeCost().Value());
        const TowerRepairManager* repairs = TowerRepairManager::Instance();
        // Raising the level to at least LockedCode folds any lower code into "locked", so readers
        // meet a single value for it.
        Json entry{{"index", cell->Index()},
                   {"level", std::max(cell->Level(), GridCell::LockedCode)},
                   {"effectiveness", cell->Effectiveness()},
                   {"price", price},
                   {"levelsPerUpgrade", cell->LevelsToUpgrade()},
                   {"tower", tower != nullptr ? DescribeTower(*tower) : Json()},
                   {"screen", ScreenPoint(cell->GetTransform().Position())}};
        // The tower test is needed twice over: the cost is computed from the tower, and indexing
        // into a null JSON value would turn it into an object, making an empty cell look occupied.
        // Without a repair manager the price is simply missing.
        if (tower != nullptr && repairs != nullptr) {
            entry["tower"]["repairPrice"] = repairs->RepairCost(*tower, 1).Value();
        }
        cells.push_back(std::move(entry));
    }
    state["cells"] = std::move(cells);

    Json offGrid = Json::array();
    if (const TowerManager* towers = TowerManager::Instance()) {
        for (const Tower* tower : towers->GetActiveTowers()) {
            // With active towers A, B and C of which A and C stand on cells, only B is listed
            // here.
            if (onGrid.count(tower) == 0) {
                offGrid.push_back(DescribeTowerOffGrid(*tower));
            }
        }
    }
    state["towersOffGrid"] = std::move(offGrid);
}

// Needs an existing drag-and-drop object, so both keys are missing until there is one. Once they
// are present, a null "carried" means an empty hand, and a null "shredder" means either no
// shredder or one out of view.
void ReportHand(Json& state, const TowerDragAndDrop& hand) {
    const Tower* carried = hand.CarriedTower();
    state["carried"] = carried != nullptr ? DescribeTowerOffGrid(*carried) : Json();
    const Shredder* shredder = hand.m_shredder.Get();
    state["shredder"] = shredder != nullptr ? ScreenPoint(shredder->GetTransform().Position()) : Json();
}

// Enemies at 0 health are dead already; they only leave the world a frame later.
int LivingEnemies() {
    int living = 0;
    // The query visits entities that have both components, and the health test then drops the
    // dead: healths of 30, 0 and 5 give 2. The caller first makes sure that a combat world exists.
    CombatWorld::GetWorld().CreateQuery().All<EnemyEntity, HealthComponent>().ForEach(
        [&living](const HealthComponent& health) { living += health.Value > 0 ? 1 : 0; });
    return living;
}

// The registry's windows and panels that are open, by their registry names.
Json OpenPanels(const GlobalReferenceManager& references) {
    // Each row tests its pointer before asking the view, because the registry may hold no such
    // view. A missing window and a closed one are therefore reported alike, by absence from the
    // list. A new window needs a row here to show up in "open".
    const std::pair<const char*, bool> panels[] = {
        {"TopPanel", references.TopPanel() != nullptr && references.TopPanel()->IsIn()},
        {"BottomPanel", references.BottomPanel() != nullptr && references.BottomPanel()->IsIn()},
        {"BlurBackground", references.BlurBackground() != nullptr && references.BlurBackground()->IsShown()},
        {"WavePrize", references.WavePrize() != nullptr && references.WavePrize()->IsShown()},
        {"WarningScreen", references.WarningScreen() != nullptr && references.WarningScreen()->IsUp()},
        {"ToastView", references.ToastView() != nullptr && references.ToastView()->IsActive()},
        {"LoseScreen", references.LoseScreen() != nullptr && references.LoseScreen()->IsLoseScreenActivate()},
        {"OfflineScreen", references.OfflineScreen() != nullptr && references.OfflineScreen()->IsActive()},
        {"Settings", references.Settings() != nullptr && references.Settings()->IsOpen()},
        {"Shop", references.Shop() != nullptr && references.Shop()->IsShopOpen()},
        {"PremiumShop", references.PremiumShop() != nullptr && references.PremiumShop()->IsOpen()},
        {"Prestige", references.Prestige() != nullptr && references.Prestige()->IsOpen()},
        {"GridUpgradeMode", references.GridUpgradeMode() != nullptr && references.GridUpgradeMode()->IsOpen()},
        {"RepairMode", references.RepairMode() != nullptr && references.RepairMode()->IsOpen()},
    };
    Json open = Json::array();
    for (const auto& [name, isOpen] : panels) {
        if (isOpen) {
            open.push_back(name);
        }
    }
    return open;
}

// The strip's parts include some that are not frames, and references that may be empty; both are
// passed over. The remaining frames keep the order of the strip, which the boss lookup depends on.
Json DescribeBossStrip(const BossProgresView& strip) {
    Json frames = Json::array();
    for (const engine::Ref<WaveProgressStep>& part : strip.m_partsOfBar) {
        if (const WaveProgressStep* step = part.Get(); step != nullptr && step->IsFrame()) {
            frames.push_back(Json{{"wave", step->WaveId()}, {"active", step->IsActive()}});
        }
    }
    // The last frame is the boss wave's.
    Json boss = frames.empty() ? Json() : frames.back()["wave"];
    // The boss wave was copied out beforehand because the frames are moved away here. A strip
    // without frames gives an empty array and a null boss.
    return Json{{"frames", std::move(frames)}, {"boss", std::move(boss)}};
}

// The whole "ui" key depends on the registry. Within it, "open", "toast" and "warningScreen" are
// written each time, while the progress bar, the grid multiplier and the boss strip appear only
// when their views exist.
void ReportUi(Json& state) {
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    if (references == nullptr) {
        return;
    }
    Json ui;
    ui["open"] = OpenPanels(*references);
    const ToastView* toast = references->ToastView();
    // Two cases end as null: no toast view at all, and a view that shows no text now.
    const std::optional<std::string> toastText = toast != nullptr ? toast->ShownText() : std::nullopt;
    ui["toast"] = toastText ? Json(*toastText) : Json();
    ui["warningScreen"] = references->WarningScreen() != nullptr && references->WarningScreen()->IsUp();
    if (const ProgresBarView* bar = references->ProgresBar()) {
        const engine::Text* text = bar->m_waveButtonText.Get();
        // A bar without a text object still reports its fill, with an empty text in place of the
        // missing one.
        ui["progressBar"] = Json{{"fill", bar->FillAmount()}, {"text", text != nullptr ? text->GetText() : ""}};
    }
    if (const GridUpgradeModeView* grid = GridUpgradeModeView::Current()) {
        ui["gridMultiplier"] = grid->MultiplyValue;
    }
    if (const BossProgresView* strip = references->BossProgresBar()) {
        ui["bossStrip"] = DescribeBossStrip(*strip);
    }
    state["ui"] = std::move(ui);
}

// Indexed by the number of the unlock state, so the names must stay in the order of that enum, and
// a new state needs a name here.
constexpr std::array<const char*, 3> kItemStateNames{"locked", "unlockable", "unlocked"};

// Every item of the shop with its unlock state and the price of its next purchase, and the
// towers bought and waiting for the shop to close.
void ReportShop(Json& state) {
    const TowerBuyManager* shop = TowerBuyManager::Instance();
    const TowerManager* towers = TowerManager::Instance();
    // Costs and unlock states come from two managers that become ready separately, so nothing is
    // reported until the purchase data is imported and the unlocks exist. The Initialized test
    // must come before the dereference below.
    if (shop == nullptr || towers == nullptr || !shop->IsTowerBuyDataImported() || !UnlockableManager::Initialized()) {
        return;
    }
    const UnlockableManager& unlocks = *UnlockableManager::Instance();
    Json items = Json::array();
    for (int id = 0; id < towers->GetTemplatesCount(); ++id) {
        const Tower* tower = towers->GetTemplate(id);
        // Ids without a template leave no gap in the list: with templates 0, 1 and 3, the third
        // item has id 3. Readers must go by "id", not by position.
        if (tower == nullptr) {
            continue;
        }
        items.push_back(Json{{"id", id},
                             {"type", TowerTypeHelper::Name(tower->Type)},
                             {"level", tower->Level()},
                             {"state", kItemStateNames[static_cast<std::size_t>(unlocks.GetState(id))]},
                             {"price", shop->TowerCost(id).Value()}});
    }
    // Both parts are written together, so a reader that finds "shop" can count on "queued" and
    // "items" being there.
    state["shop"] = Json{{"queued", shop->TowerToSpawnList()},
                         {"items", std::move(items)}};
}

// The rewarded video: whether one is ready, and the local one's countdown while it plays.
void ReportAds(Json& state) {
    const VideoAdWrapper* ads = VideoAdWrapper::Instance();
    const engine::Services* services = GameServices();
    // Needs both the game's ad wrapper and the outside services; with either one missing there is
    // no "ads" key.
    if (ads == nullptr || services == nullptr) {
        return;
    }
    Json report{{"ready", ads->IsAdReady()}};
    // Countdown and ending mode are known only to the local video. With any other implementation
    // the cast gives null and the report holds just "ready".
    if (const auto* video = dynamic_cast<const engine::LocalRewardedVideo*>(services->rewardedVideo.get())) {
        report["showing"] = video->IsShowing();
        report["secondsLeft"] = video->RemainingSeconds();
        report["mode"] = engine::NameOf(video->Ending());
    }
    state["ads"] = std::move(report);
}

// What the offline screen offers while it shows: the income as it would be paid now, its time
// away, and the price of the tripled claim.
Json DescribeOffline() {
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    const OfflineScreenManagerUI* screen = references != nullptr ? references->OfflineScreen() : nullptr;
    const OfflineManager* offline = OfflineManager::Instance();
    // This null stands for "no offer on screen", whichever of the three conditions caused it. The
    // caller writes the key only once the offline manager exists.
    if (screen == nullptr || !screen->IsActive() || offline == nullptr) {
        return nullptr;
    }
    // Calculated afresh for each report, so the amounts can differ between two reports of the same
    // open screen.
    const IdleIncome income = offline->CalculateIdleIncome();
    const OfflineScreenView* view = screen->View();
    // The income does not depend on the view, so it is reported even without one; the price then
    // falls back to 0.
    return Json{{"gold", income.GoldIncome.Value()},
                {"secondsAway", income.IncomeTimeSpan.count()},
                {"premiumPrice", view != nullptr ? view->CostOfReward().Value() : 0}};
}

// Looked up by the number of a strip's current state, so the order has to match that enum.
constexpr std::array<const char*, 3> kStripStateNames{"collect", "watchAd", "wait"};

// Each free-reward strip in the order the save keeps them: the segment its button pays next, and
// the seconds left of its cooldown (null when it has none).
Json DescribeFreeCash(const PremiumShopManager& manager) {
    Json strips = Json::array();
    for (const engine::Ref<FreeCashView>& ref : manager.m_freeCashes) {
        const FreeCashView* strip = ref.Get();
        // Empty references are skipped, so positions in the result match those in the manager only
        // while all its references are filled.
        if (strip == nullptr) {
            continue;
        }
        const auto countdown = strip->Countdown();
        const Json cooldown =
            countdown ? Json(std::chrono::duration<double>(*countdown - engine::Application::Now()).count()) : Json();
        // The cooldown is the distance from now to the countdown's end in fractional seconds: one
        // that ends a minute and a half from now reads about 90.
        strips.push_back(Json{{"type", NameOf(strip->m_type)},
                              {"segment", strip->CurrentSegment()},
                              {"segments", strip->m_segments.size()},
                              {"state", kStripStateNames[static_cast<std::size_t>(strip->CurrentState())]},
                              {"cooldownSeconds", cooldown}});
    }
    return strips;
}

// The drone in the air (its screen point and the kind of reward it pays), the kind the next one
// pays, and the reward screen a tapped drone opened.
void ReportDrone(Json& state) {
    // Adds "drone" for the one in flight and "droneEvent" for the next payout, the open reward
    // screen and the spawn chance. Without the manager neither key is written.
    const QuickTimeEventManager* drones = QuickTimeEventManager::Instance();
    if (drones == nullptr) {
        return;
    }
    const QTEDroneController* drone = drones->Drone();
    // One payout kind serves both keys: it is the reward of a drone in the air and the "next"
    // value.
    const std::string kind = NameOf(drones->CurrentPayout());
    // An exploded drone may still be referenced by the manager, but it can no longer be tapped, so
    // it is reported as null.
    state["drone"] = drone != nullptr && !drone->IsExploded()
                         ? Json{{"screen", ScreenPoint(drone->GetTransform().Position())}, {"reward", kind}}
                         : Json();
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    const QuickTimeEventManagerUI* screens = references != nullptr ? references->QteScreenManager() : nullptr;
    Json offer;
    // The shown test comes before the view is dereferenced and has to stay there. At most one
    // offer is reported, with the gold screen asked first; with neither screen up the offer stays
    // null. The "screen" value tells a reader which amounts to expect: "adGold" belongs to the
    // gold screen and "premium" to the other.
    if (screens != nullptr && screens->IsGoldScreenShown()) {
        const QuickTimeEventGoldView& view = *screens->m_goldView.Get();
        offer = Json{{"screen", "gold"}, {"gold", view.RegularReward().Value()}, {"adGold", view.AdReward().Value()}};
    } else if (screens != nullptr && screens->IsPremiumScreenShown()) {
        const QuickTimeEventPremiumView& view = *screens->m_premiumView.Get();
        offer = Json{{"screen", "premium"},
                     {"gold", view.GoldReward().Value()},
                     {"premium", view.PremiumReward().Value()}};
    }
    state["droneEvent"] = Json{{"next", kind}, {"offer", std::move(offer)}, {"chance", drones->DroneSpawnData().CurrentChance}};
}

// The level reached, whether a reset is open now and what it pays, and every node of the tree.
void ReportPrestige(Json& state) {
    const PrestigeManager* prestige = PrestigeManager::Instance();
    // The level and the nodes are read only from a built tree; until then the key is left out
    // altogether.
    if (prestige == nullptr || !prestige->IsTreeBuilt()) {
        return;
    }
    const PrestigeLevel& level = prestige->CurrentLevel();
    Json nodes = Json::array();
    for (const engine::Ref<Prestige>& ref : prestige->m_prestigeButtons) {
        const Prestige* node = ref.Get();
        // A button can be missing or have no data yet, and both cases lead to the same skip.
        const PrestigeButtonData* data = node != nullptr ? node->Data() : nullptr;
        if (data == nullptr) {
            continue;
        }
        // Negative status codes are raised to 0 in "bought", so a locked node does not show a
        // negative count. The lock is tested before the used-up state, so a node that is both
        // reads "locked"; "max" is for an unlocked node that is used up, and the rest are "open".
        nodes.push_back(Json{{"id", node->m_id},
                             {"action", data->ActionName},
                             {"bought", std::max(node->StatusCode(), 0)},
                             {"limit", data->ReusingLimit},
                             {"state", node->Locked() ? "locked" : node->IsUsed() ? "max" : "open"},
                             {"cost", data->Cost.Value()}});
    }
    // The two thresholds and the reward belong to the current prestige level, not to the next one.
    state["prestige"] = Json{{"level", prestige->PrestigeLevel()},
                             {"available", prestige->IsPrestigeAvailable()},
                             {"reward", level.GetReward().Value()},
                             {"firstThreshold", level.FirstThreshold()},
                             {"finalThreshold", level.SecondThreshold()},
                             {"comingBack", prestige->IsComingBack()},
                             {"nodes", std::move(nodes)}};
}

// What the tutorial asks of the player now: its message, what the mask frames, whether it wants
// a finger held to aim, where a drag should end and which towers the arrows point at.
void ReportTutorial(Json& state) {
    // Collects its answer from several places: the mask for the target, the scene for the popup,
    // and the current step for aiming, drop point and arrows. The key exists whenever the manager
    // does, even when no tutorial runs, so readers should look at "running".
    const TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial == nullptr) {
        return;
    }
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    const BlendController* mask = references != nullptr ? references->BlendController() : nullptr;
    Json target;
    // Without a mask, or with one that frames nothing, the target stays null. Its point is copied
    // as the mask gives it and does not pass through ScreenPoint.
    if (const std::optional<BlendTarget> shown = mask != nullptr ? mask->ShownTarget() : std::nullopt) {
        target = Json{{"kind", shown->kind == BlendTarget::Kind::Button ? "button" : "world"},
                      {"name", shown->name},
                      {"point", {shown->screenPoint.x, shown->screenPoint.y}}};
    }
    const TutorialPopup* popup = nullptr;
    for (const engine::SceneObject* object : engine::Engine::Current().Objects()) {
        // The popup is assigned inside the condition and the loop stops at the first hit. When no
        // object has one, the last assignment leaves it null, which the report below relies on.
        if ((popup = object->GetComponent<TutorialPopup>()) != nullptr) {
            break;
        }
    }
    // The step counts only while the game itself says it is in the tutorial. Otherwise it is null,
    // and "running", "aim", "dropAt" and "arrows" all fall back to their idle values. Initialized
    // is tested first because Instance is dereferenced straight after it.
    const TutorialStep* step = GameplayManager::Initialized() && GameplayManager::Instance()->IsTutorial()
                                   ? tutorial->CurrentStep()
                                   : nullptr;
    const engine::SceneObject* dropAt = step != nullptr ? step->m_dropAt.Get() : nullptr;
    Json arrows = Json::array();
    bool aiming = false;
    if (step != nullptr) {
        // The condition's type alone decides: one AimingCondition among the step's conditions sets
        // the flag, whether or not it is met already. An empty reference casts to null and does
        // not count.
        aiming = std::any_of(step->m_conditions.begin(), step->m_conditions.end(), [](const auto& condition) {
            return dynamic_cast<const AimingCondition*>(condition.Get()) != nullptr;
        });
        for (const engine::Ref<CustomAction>& action : step->m_customActions) {
            // Other kinds of action are ignored. Each pointed tower adds one entry, and a tower
            // out of view adds a null, so the length of the list still tells how many towers are
            // pointed at.
            if (const auto* pointer = dynamic_cast<const ArrowOnDamagedTurrets*>(action.Get())) {
                for (const Tower* tower : pointer->PointedTowers()) {
                    arrows.push_back(ScreenPoint(tower->GetTransform().Position()));
                }
            }
        }
    }
    state["tutorial"] = Json{{"running", step != nullptr},
                             {"step", tutorial->TutorialStep()},
                             {"steps", tutorial->TutorialStepsCount()},
                             {"completed", tutorial->isTutorialCompleted()},
                             {"popup", popup != nullptr && popup->IsShown() ? Json(popup->ShownText()) : Json()},
                             {"target", std::move(target)},
                             {"aim", aiming},
                             {"dropAt", dropAt != nullptr ? ScreenPoint(dropAt->GetTransform().Position()) : Json()},
                             {"arrows", std::move(arrows)}};
}

} // namespace

// The two enemy counts come from different sources: "enemiesAlive" is the wave manager's own
// number, while "enemies" is counted in the combat world. Each has its own guard, so one can be
// present without the other.
void ReportWave(Json& report) {
    if (const WavesManager* waves = WavesManager::Instance()) {
        report["wave"] = Json{{"number", waves->CurrentWaveNumber()},
                              {"running", waves->WaveIsOngoing()},
                              {"enemiesAlive", waves->NumberOfEnemies()}};
    }
    // Asks for the world with FindWorld, which may answer null, before LivingEnemies uses
    // GetWorld.
    if (CombatWorld::FindWorld() != nullptr) {
        report["enemies"] = LivingEnemies();
    }
}

// Only reads the game, and holds no state between calls. The first keys come from the engine and
// are written in any scene; the later ones are guarded one by one, so the report can be asked for
// while the game is still loading.
Json BuildStateReport() {
    auto& scenes = engine::Engine::Current().Scenes();
    Json state;
    state["frame"] = engine::Time::FrameCount();
    state["scenes"] = scenes.OpenSceneNames();
    const engine::Scene* active = scenes.ActiveScene();
    // There may be no active scene, which gives null here, while "scenes" still lists the open
    // ones.
    state["activeScene"] = active != nullptr ? Json(active->Name()) : Json();
    // Before the gameplay scene there is no game to have loaded, and nothing can stop time.
    state["gameLoaded"] = GameplayManager::HasLoadedGame();
    // The Initialized test makes this false, not missing, before the gameplay manager exists.
    state["timeStopped"] = GameplayManager::Initialized() && GameplayManager::Instance()->IsTimeStopped();
    if (const InputManager* input = InputManager::Instance()) {
        // Repair mode is tested first and wins if both modes are set; "normal" means neither.
        state["mode"] = input->IsInRepairMode() ? "repair" : input->IsInUpgradeMode() ? "grid" : "normal";
    }
    if (const CameraManager* cameras = CameraManager::Instance()) {
        // The viewpoint name is found by the number of the camera's mode, so kViewpointNames must
        // follow the order of that enum.
        state["camera"] = Json{{"viewpoint", kViewpointNames[static_cast<std::size_t>(cameras->CurrentMode())]},
                               {"gliding", cameras->IsMoving()}};
    }
    if (const ResourceManager* wallet = ResourceManager::Instance()) {
        state["gold"] = wallet->Gold().Value();
        state["premium"] = wallet->Premium().Value();
    }
    if (const OnlineIncomeManager* income = OnlineIncomeManager::Instance()) {
        state["goldPerSecond"] = income->GoldPerSecond().Value();
    }
    ReportWave(state);
    // False while the game plays without saving, as the warning on screen says.
    if (SaveUtility::IsInitialized()) {
        state["saving"] = !SaveUtility::Instance().SavingOff();
    }
    // Cells are gathered from the scene, but they are reported only once the tower manager exists.
    if (TowerManager::Initialized()) {
        ReportGrid(state);
    }
    ReportShop(state);
    ReportPrestige(state);
    ReportDrone(state);
    if (const CrateDropManager* crates = CrateDropManager::Instance()) {
        // The timers and "landed" are reported even when there is no tower from a crate; only
        // "tower" is null then.
        const Tower* tower = crates->TowerFromCrate();
        state["crate"] = Json{{"dropTimer", crates->DropTimer()},
                              {"pickUpTimer", crates->DestroyTimer()},
                              {"landed", crates->IsSpawned()},
                              {"tower", tower != nullptr ? DescribeTower(*tower) : Json()}};
    }
    ReportAds(state);
    if (const PremiumShopManager* premiumShop = PremiumShopManager::Instance()) {
        state["freeCash"] = DescribeFreeCash(*premiumShop);
    }
    // The key is written as soon as the manager exists, and is null while the offline screen shows
    // no offer.
    if (OfflineManager::Initialized()) {
        state["offline"] = DescribeOffline();
    }
    ReportUi(state);
    ReportTutorial(state);
    ReportSettings(state);
    ReportAudio(state);
    // The registry can exist before its drag-and-drop object does, so both are checked before the
    // reference is passed on.
    if (const GlobalReferenceManager* references = GlobalReferenceManager::Instance(); references != nullptr && references->TowerDragAndDrop()) {
        ReportHand(state, *references->TowerDragAndDrop());
    }
    return state;
}

} // namespace bridgehold
