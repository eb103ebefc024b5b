/*
 * Reads the running game's managers and scene objects into a PlayerView, the plain values from
 * which the policy decides. LookAtScreen starts from a default view and lets the See functions
 * fill it section by section; where a manager does not exist yet, its section keeps the defaults.
 * World positions pass through OnScreen, so a thing the camera does not show has no point to
 * touch. Grid towers and the crate's tower share See, and only the references kept by Cells and
 * Popup outlive a call.
 */
#include "apps/sim/PlayerView.h"

#include "engine/core/Engine.h"
#include "engine/core/LogicalScreen.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "src/camera/CameraManager.h"
#include "src/crates/CrateDropManager.h"
#include "src/drone/QTEDroneController.h"
#include "src/drone/QuickTimeEventManager.h"
#include "src/economy/OnlineIncomeManager.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/grid/GridCell.h"
#include "src/interaction/InputManager.h"
#include "src/prestige/Prestige.h"
#include "src/prestige/PrestigeButtonData.h"
#include "src/prestige/PrestigeLevel.h"
#include "src/prestige/PrestigeManager.h"
#include "src/shop/TowerBuyManager.h"
#include "src/shop/UnlockableManager.h"
#include "src/towers/Tower.h"
#include "src/towers/TowerManager.h"
#include "src/towers/TowerTypeHelper.h"
#include "src/game/GameplayManager.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/tutorial/TutorialManager.h"
#include "src/tutorial/TutorialStep.h"
#include "src/tutorial/actions/TowerActions.h"
#include "src/tutorial/conditions/UiConditions.h"
#include "src/tutorialui/BlendController.h"
#include "src/tutorialui/TutorialPopup.h"
#include "src/waves/WavesManager.h"

#include <algorithm>
#include <array>

namespace bridgehold::sim {
namespace {

// The shop's pages in tab order, one per tower kind; the tab index is the kind's place here.
constexpr std::array<TowerType, 4> kTabTypes{TowerType::Wall, TowerType::Turret, TowerType::Mortar, TowerType::Tesla};
// Must keep the order of kTabTypes, since one index reads both: 2 is Mortar there and
// "ShopTab/MORTARS" here. These are the button names Policy::BuyTowers presses to change the page.
constexpr std::array<const char*, 4> kTabNames{"ShopTab/WALLS", "ShopTab/TURRETS", "ShopTab/MORTARS", "ShopTab/TESLAS"};

// Gives the point in logical screen units, or nothing without a live main camera. The screen's
// edges still count as on it, and whether something else covers the point is not tested.
std::optional<glm::vec2> OnScreen(const glm::vec3& world) {
    const engine::Camera* camera = CameraManager::LiveMainCamera();
    if (camera == nullptr) {
        return std::nullopt;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    // Depth is tested along with x and y because a point behind the camera can still project to
    // coordinates inside the screen.
    if (screen.z <= camera->NearClipPlane() || screen.x < 0 || screen.y < 0 ||
        screen.x > engine::LogicalScreen::kWidth || screen.y > engine::LogicalScreen::kHeight) {
        return std::nullopt;
    }
    return glm::vec2(screen.x, screen.y);
}

double DamagePerSecond(const Tower& tower) {
    return tower.Type == TowerType::Wall ? 0.0 : tower.GetAttackDamage() * static_cast<double>(tower.GetAttackSpeed());
}

// A finger goes down near the top of a tower, the highest point of it on screen: the towers of
// the back row stand low, where the bottom bar takes the touches.
glm::vec3 Body(const Tower& tower) {
    const auto* collider = tower.Object().GetComponent<engine::BoxCollider>();
    // Half the size above the centre would be the box's top face; 0.4 stays a tenth of the height
    // below it. With centre 1 and height 2 the finger goes to 1.8, under the top at 2. A tower
    // without a box is touched at its own position.
    const float top = collider != nullptr ? collider->Center().y + 0.4f * collider->Size().y : 0.0f;
    return tower.GetTransform().Position() + glm::vec3(0, top, 0);
}

// Relies on the levels of a kind having consecutive IDs: the next level is the template one ID
// higher, if it is of the same kind. Where that ID belongs to another kind or has no template, the
// tower is at its last level.
bool HasNextLevel(const Tower& tower) {
    const Tower* next = TowerManager::Instance() != nullptr ? TowerManager::Instance()->GetTemplate(tower.ID + 1) : nullptr;
    return next != nullptr && next->Type == tower.Type;
}

// The values are matched to SeenTower's fields by position, so both orders must change together;
// swapping the wall and mergeable flags, for one, would still compile.
SeenTower See(const Tower& tower) {
    return SeenTower{tower.ID,
                     tower.Level(),
                     tower.Type == TowerType::Wall,
                     tower.GetCurrentHealthPercent(),
                     DamagePerSecond(tower),
                     HasNextLevel(tower),
                     OnScreen(Body(tower))};
}

// The grid's cells, in index order. They stand for the whole game, so they are looked for again
// only when one has gone (a new game).
const std::vector<engine::Ref<GridCell>>& Cells() {
    static std::vector<engine::Ref<GridCell>> cells;
    // An empty list counts as not found, so the search repeats on later calls until the scene has
    // its grid.
    if (!cells.empty() && std::all_of(cells.begin(), cells.end(), [](const auto& cell) { return cell.IsAlive(); })) {
        return cells;
    }
    cells.clear();
    for (engine::SceneObject* object : engine::Engine::Current().Objects()) {
        if (GridCell* cell = object->GetComponent<GridCell>(); cell != nullptr && cell->Index() >= 0) {
            cells.push_back(engine::RefTo(*cell));
        }
    }
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a->Index() < b->Index(); });
    return cells;
}

void SeeGrid(PlayerView& view) {
    for (const engine::Ref<GridCell>& ref : Cells()) {
        const GridCell* cell = ref.Get();
        SeenCell seen{cell->Index(), cell->Unlocked(), std::nullopt, std::nullopt,
                      OnScreen(cell->GetTransform().Position())};
        // The price means an unlock or an upgrade depending on `unlocked`. An unlocked cell at its
        // last level keeps none, and Policy::ImproveGrid passes over it.
        if (!cell->Unlocked()) {
            seen.price = cell->UnlockCost().Value();
        } else if (!cell->AtLastLevel()) {
            seen.price = cell->UpgradeCost().Value();
        }
        if (const Tower* tower = cell->Tower()) {
            seen.tower = See(*tower);
        }
        view.cells.push_back(seen);
    }
}

// Needs all three managers and the imported prices; until then the shop stays empty, and BuyTowers
// finds nothing to buy.
void SeeShop(PlayerView& view) {
    const TowerBuyManager* shop = TowerBuyManager::Instance();
    const TowerManager* towers = TowerManager::Instance();
    const UnlockableManager* unlocks = UnlockableManager::Instance();
    if (shop == nullptr || towers == nullptr || unlocks == nullptr || !shop->IsTowerBuyDataImported()) {
        return;
    }
    view.towersQueued = !shop->TowerToSpawnList().empty();
    // IDs without a template leave no entry, so an item's place in the list may differ from its
    // ID. The "ShopItem/" buttons are pressed by the ID.
    for (int id = 0; id < towers->GetTemplatesCount(); ++id) {
        const Tower* tower = towers->GetTemplate(id);
        if (tower == nullptr) {
            continue;
        }
        const ItemState state = unlocks->GetState(id);
        // The distance from the start is the tab index, 2 for a mortar. A kind absent from
        // kTabTypes would give 4, past the end of both tables, so a new kind needs an entry in
        // each.
        const auto tab = std::find(kTabTypes.begin(), kTabTypes.end(), tower->Type) - kTabTypes.begin();
        view.shop.push_back(SeenShopItem{id, tower->Type == TowerType::Wall, state == ItemState::Unlocked,
                                         state == ItemState::Unlockable, static_cast<int>(tab),
                                         shop->TowerCost(id).Value(), DamagePerSecond(*tower), tower->GetMaxHealth()});
    }
}

void SeePrestige(PlayerView& view) {
    const PrestigeManager* prestige = PrestigeManager::Instance();
    if (prestige == nullptr || !prestige->IsTreeBuilt()) {
        return;
    }
    view.prestigeLevel = prestige->PrestigeLevel();
    view.prestigeAvailable = prestige->IsPrestigeAvailable();
    view.prestigeReward = prestige->CurrentLevel().GetReward().Value();
    // Policy::MakePrestige takes reaching this wave as reason enough for a prestige, even without
    // lost waves.
    view.prestigeFinalWave = prestige->CurrentLevel().SecondThreshold();
    for (const engine::Ref<Prestige>& ref : prestige->m_prestigeButtons) {
        const Prestige* node = ref.Get();
        if (node != nullptr && node->Data() != nullptr) {
            view.prestigeNodes.push_back(SeenPrestigeNode{node->m_id, node->IsClickable(), static_cast<double>(node->Data()->Cost.Value())});
        }
    }
}

// Keeps the popup once found and sweeps the scene's objects again only while the reference is
// empty. Null means none exists, which SeeTutorial reports as no popup shown.
const TutorialPopup* Popup() {
    static engine::Ref<TutorialPopup> popup;
    if (!popup) {
        for (engine::SceneObject* object : engine::Engine::Current().Objects()) {
            if (TutorialPopup* found = object->GetComponent<TutorialPopup>()) {
                popup = engine::RefTo(*found);
                break;
            }
        }
    }
    return popup.Get();
}

void SeeTutorial(PlayerView& view) {
    const TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial == nullptr) {
        return;
    }
    SeenTutorial& seen = view.tutorial;
    seen.completed = tutorial->isTutorialCompleted();
    // The current step counts only while the game is in its tutorial. Otherwise `running` stays
    // false, and Policy::FollowTutorial hands over to normal play.
    const TutorialStep* step = GameplayManager::Initialized() && GameplayManager::Instance()->IsTutorial()
                                   ? tutorial->CurrentStep()
                                   : nullptr;
    seen.running = step != nullptr;
    if (step == nullptr) {
        return;
    }
    const TutorialPopup* popup = Popup();
    seen.popup = popup != nullptr && popup->IsShown();
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    const BlendController* mask = references != nullptr ? references->BlendController() : nullptr;
    // The highlight fills either the button or the spot, so the policy knows whether to press a
    // name or touch a point.
    if (const std::optional<BlendTarget> target = mask != nullptr ? mask->ShownTarget() : std::nullopt) {
        if (target->kind == BlendTarget::Kind::Button) {
            seen.button = target->name;
        } else {
            seen.spot = target->screenPoint;
        }
    }
    // One aiming condition among the step's conditions is enough. The cast of a null pointer gives
    // null, so an empty reference does not match.
    seen.aim = std::any_of(step->m_conditions.begin(), step->m_conditions.end(), [](const auto& condition) {
        return dynamic_cast<const AimingCondition*>(condition.Get()) != nullptr;
    });
    // With the drop point off screen this stays empty, and FollowTutorial then taps the
    // highlighted spot instead of dragging from it.
    if (const engine::SceneObject* dropAt = step->m_dropAt.Get()) {
        seen.dropAt = OnScreen(dropAt->GetTransform().Position());
    }
    for (const engine::Ref<CustomAction>& action : step->m_customActions) {
        if (const auto* pointer = dynamic_cast<const ArrowOnDamagedTurrets*>(action.Get())) {
            // The policy taps each arrow's point, so it is taken on the tower's body, and towers
            // off screen are left out.
            for (const Tower* tower : pointer->PointedTowers()) {
                if (const std::optional<glm::vec2> point = OnScreen(Body(*tower))) {
                    seen.arrows.push_back(*point);
                }
            }
        }
    }
}

} // namespace

// The index must be 0 to 3, as array indexing checks no bounds; callers pass the tabIndex of a
// SeenShopItem.
const char* ShopTabName(int tabIndex) { return kTabNames[static_cast<std::size_t>(tabIndex)]; }

std::string ShopTabKind(int tabIndex) { return TowerTypeHelper::Name(kTabTypes[static_cast<std::size_t>(tabIndex)]); }

// The repair mode comes first and the grid-upgrade mode second, the order in which
// Policy::SwitchMode unpacks them. Without an InputManager both read as off.
std::pair<bool, bool> RepairAndGridModes() {
    const InputManager* input = InputManager::Instance();
    return input != nullptr ? std::pair{input->IsInRepairMode(), input->IsInUpgradeMode()} : std::pair{false, false};
}

// The screen points hold only for the camera as it stands at this call, so a caller must look
// again once a mode switch has moved it, as Policy::Repair does.
PlayerView LookAtScreen() {
    PlayerView view;
    if (const ResourceManager* wallet = ResourceManager::Instance()) {
        view.gold = wallet->Gold().Value();
        view.premium = wallet->Premium().Value();
    }
    if (const OnlineIncomeManager* income = OnlineIncomeManager::Instance()) {
        view.goldPerSecond = income->GoldPerSecond().Value();
    }
    if (const WavesManager* waves = WavesManager::Instance()) {
        view.wave = waves->CurrentWaveNumber();
        view.waveRunning = waves->WaveIsOngoing();
    }
    SeeGrid(view);
    SeeShop(view);
    SeePrestige(view);
    SeeTutorial(view);
    if (const QuickTimeEventManager* drones = QuickTimeEventManager::Instance()) {
        const QTEDroneController* drone = drones->Drone();
        // An exploded drone is left out, so that Policy::TapDrone spends no touch on it.
        if (drone != nullptr && !drone->IsExploded()) {
            view.drone = OnScreen(drone->GetTransform().Position());
        }
    }
    if (const CrateDropManager* crates = CrateDropManager::Instance()) {
        if (const Tower* tower = crates->TowerFromCrate()) {
            view.crateTower = See(*tower);
        }
    }
    return view;
}

} // namespace bridgehold::sim
