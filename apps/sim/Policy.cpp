#include "apps/sim/Policy.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <array>
#include <string>

namespace bridgehold::sim {
namespace {

// Frames to let a window or a mode's camera glide settle before the next touch: about a third of
// a second, as a player waits for the screen to stop moving.
constexpr long long kSettleFrames = 20;
// The placing of bought towers after the shop closes: half a second and a tenth per tower.
constexpr long long kQueueFrames = 90;
// A tower below this share of its health is worth a repair between waves.
constexpr float kRepairBelow = 0.7f;
// Waves lost in a row after which a prestige pays more than trying again.
constexpr int kLossesBeforePrestige = 2;
// After a lost wave the defence must deal this much more before the next try, or the player tries
// again after a while anyway.
constexpr double kStrongerAfterLoss = 1.6;
constexpr long long kMostFramesBeforeRetry = 10 * 60 * 60;
// Where a finger aims by hand, in the middle of the bridge, and how long it holds there.
constexpr glm::vec2 kBridgePoint{540, 1300};
constexpr long long kAimFrames = 120;
// One wall for this many fighting towers, at least one: walls hold the enemies off the guns.
constexpr int kTowersPerWall = 4;

std::optional<const SeenCell*> FreeCell(const PlayerView& view) {
    for (const SeenCell& cell : view.cells) {
        if (cell.unlocked && !cell.tower && cell.screen) {
            return &cell;
        }
    }
    return std::nullopt;
}

int FreeCells(const PlayerView& view) {
    return static_cast<int>(std::count_if(view.cells.begin(), view.cells.end(),
                                          [](const SeenCell& cell) { return cell.unlocked && !cell.tower; }));
}

// A cell whose tower is `tower`'s equal, for a merge; towers of the last level merge no more.
const SeenCell* EqualTowerCell(const PlayerView& view, const SeenTower& tower, const SeenCell* except) {
    if (!tower.mergeable) {
        return nullptr;
    }
    for (const SeenCell& cell : view.cells) {
        if (&cell != except && cell.tower && cell.tower->id == tower.id && cell.screen) {
            return &cell;
        }
    }
    return nullptr;
}

double DefenceDamage(const PlayerView& view) {
    double damage = 0;
    for (const SeenCell& cell : view.cells) {
        damage += cell.tower ? cell.tower->damagePerSecond : 0.0;
    }
    return damage;
}

long long Frame() { return static_cast<long long>(engine::Time::FrameCount()); }

} // namespace

std::optional<PolicyKind> PolicyNamed(std::string_view name) {
    if (name == "casual") {
        return PolicyKind::Casual;
    }
    if (name == "active") {
        return PolicyKind::Active;
    }
    if (name == "idle") {
        return PolicyKind::Idle;
    }
    return std::nullopt;
}

const char* NameOf(PolicyKind kind) {
    switch (kind) {
    case PolicyKind::Casual: return "casual";
    case PolicyKind::Active: return "active";
    case PolicyKind::Idle: return "idle";
    }
    return "?";
}

void Policy::Act() {
    if (CloseWhatOpened()) {
        return;
    }
    const PlayerView view = LookAtScreen();
    if (FollowTutorial(view)) {
        return;
    }
    // A mode left on (its button was busy while the camera glided) is left first.
    if (!SwitchMode("GridUpgradeModeButton", false) || !SwitchMode("RepairModeButton", false)) {
        return;
    }
    if (m_kind == PolicyKind::Idle) {
        // The one shopping: the starting gold spent, at least one gun among what it bought.
        if (!m_boughtOnce) {
            BuyTowers(view);
            const PlayerView now = LookAtScreen();
            m_boughtOnce = std::any_of(now.cells.begin(), now.cells.end(),
                                       [](const SeenCell& cell) { return cell.tower && !cell.tower->wall; });
            return;
        }
        if (!view.waveRunning) {
            m_hands.Press("NextWaveButton");
        }
        return;
    }
    // Touches on the battlefield first; one that changed nothing must not hold up the rest.
    const bool touched = TapDrone(view) || PlaceCrateTower(view) || MergePair(view);
    const PlayerView now = touched ? LookAtScreen() : view;
    if (!now.waveRunning && (MakePrestige(now) || BuyPrestigeNodes(now) || Repair(now))) {
        return;
    }
    BuyTowers(now) || ImproveGrid(now);
    // The next wave as soon as the last one is over, unless the defence just lost it.
    if (ReadyForNextWave(now) && m_hands.Press("NextWaveButton")) {
        m_damageAtStart = DefenceDamage(now);
    }
}

bool Policy::FollowTutorial(const PlayerView& view) {
    const SeenTutorial& tutorial = view.tutorial;
    if (!tutorial.running) {
        return false;
    }
    if (tutorial.popup) {
        m_hands.Press("TutorialPopupConfirm");
    } else if (tutorial.aim) {
        // A finger held on the bridge, where the highlight shows, while the step's enemies come.
        m_hands.Hold(tutorial.spot.value_or(kBridgePoint), kAimFrames);
    } else if (tutorial.button) {
        m_hands.Press(*tutorial.button);
    } else if (tutorial.spot && tutorial.dropAt) {
        m_hands.Drag(*tutorial.spot, *tutorial.dropAt);
    } else if (tutorial.spot) {
        m_hands.Tap(*tutorial.spot);
    }
    for (const glm::vec2 arrow : tutorial.arrows) {
        m_hands.Tap(arrow);
    }
    return true;
}

bool Policy::ReadyForNextWave(const PlayerView& view) const {
    if (view.wave != m_lastLostWave) {
        return true;
    }
    return DefenceDamage(view) >= kStrongerAfterLoss * m_damageAtLoss || Frame() - m_lossFrame >= kMostFramesBeforeRetry;
}

bool Policy::CloseWhatOpened() {
    if (m_hands.Press("LoseScreen")) {
        const PlayerView view = LookAtScreen();
        m_damageAtLoss = m_damageAtStart;
        m_lossFrame = Frame();
        if (view.wave == m_lastLostWave) {
            ++m_lossesOnWave;
        } else {
            m_lastLostWave = view.wave;
            m_lossesOnWave = 1;
        }
        return true;
    }
    // The rewards a player takes whenever they are offered; an active player watches the videos.
    const bool videos = m_kind == PolicyKind::Active;
    // The premium shop may open over the tower shop; both are closed again.
    static constexpr std::array<const char*, 5> kAlways{"WavePrizeClose", "OfflineCollect", "RateUsNo",
                                                        "PremiumShopCloseButton", "ShopCloseButton"};
    for (const char* button : kAlways) {
        if (m_hands.Press(button)) {
            return true;
        }
    }
    if (m_hands.Press(videos ? "QteGoldAd" : "QteCollect") || m_hands.Press(videos ? "QtePremiumAd" : "QteClose")) {
        return true;
    }
    return false;
}

bool Policy::TapDrone(const PlayerView& view) {
    if (!view.drone) {
        return false;
    }
    m_hands.Tap(*view.drone);
    return true;
}

bool Policy::PlaceCrateTower(const PlayerView& view) {
    if (!view.crateTower || !view.crateTower->screen) {
        return false;
    }
    const SeenCell* equal = EqualTowerCell(view, *view.crateTower, nullptr);
    const std::optional<const SeenCell*> free = FreeCell(view);
    const SeenCell* target = equal != nullptr ? equal : free.value_or(nullptr);
    if (target == nullptr) {
        return false;
    }
    m_hands.Drag(*view.crateTower->screen, *target->screen);
    return true;
}

bool Policy::MergePair(const PlayerView& view) {
    for (const SeenCell& cell : view.cells) {
        if (!cell.tower || !cell.tower->screen) {
            continue;
        }
        const SeenCell* equal = EqualTowerCell(view, *cell.tower, &cell);
        if (equal != nullptr && equal->tower->screen) {
            // The finger takes the tower nearer the camera, lower on the screen: the farther
            // one may stand behind it there.
            const bool cellNearer = cell.screen->y <= equal->screen->y;
            m_hands.Drag(cellNearer ? *cell.tower->screen : *equal->tower->screen, cellNearer ? *equal->screen : *cell.screen);
            return true;
        }
    }
    return false;
}

bool Policy::SwitchMode(const char* button, bool on) {
    const auto isOn = [button] {
        const auto [repair, grid] = RepairAndGridModes();
        return std::string_view(button) == "RepairModeButton" ? repair : grid;
    };
    if (isOn() == on) {
        return true;
    }
    m_hands.Press(button);
    m_hands.Wait(kSettleFrames);
    return isOn() == on;
}

bool Policy::Repair(const PlayerView& view) {
    const bool damaged = std::any_of(view.cells.begin(), view.cells.end(), [](const SeenCell& cell) {
        return cell.tower && cell.tower->healthShare < kRepairBelow;
    });
    if (!damaged || view.gold < 1 || view.wave == m_repairedBeforeWave) {
        return false;
    }
    m_repairedBeforeWave = view.wave;
    if (SwitchMode("RepairModeButton", true)) {
        // The camera has moved: the towers are where the repair viewpoint shows them.
        for (const SeenCell& cell : LookAtScreen().cells) {
            if (cell.tower && cell.tower->healthShare < 1 && cell.tower->screen) {
                m_hands.Tap(*cell.tower->screen);
            }
        }
    }
    SwitchMode("RepairModeButton", false);
    return true;
}

bool Policy::MakePrestige(const PlayerView& view) {
    const bool pays = view.wave >= view.prestigeFinalWave || (m_lossesOnWave >= kLossesBeforePrestige && m_lastLostWave == view.wave);
    if (!view.prestigeAvailable || !pays) {
        return false;
    }
    m_hands.Press("PrestigePanelButton");
    m_hands.Wait(kSettleFrames);
    const bool made = m_hands.Press("PrestigeButton") && m_hands.Press("PrestigeConfirm");
    m_hands.Wait(kSettleFrames);
    m_hands.Press("PrestigeCloseButton");
    if (made) {
        m_lossesOnWave = 0;
        m_lastLostWave = -1;
        m_repairedBeforeWave = -1;
        // The reset holds the game for three seconds.
        m_hands.Wait(4 * 60);
    }
    return made;
}

bool Policy::BuyPrestigeNodes(const PlayerView& view) {
    const auto affordable = [&view](const SeenPrestigeNode& node) { return node.open && node.cost <= view.premium; };
    if (std::none_of(view.prestigeNodes.begin(), view.prestigeNodes.end(), affordable)) {
        return false;
    }
    m_hands.Press("PrestigePanelButton");
    m_hands.Wait(kSettleFrames);
    // The cheapest first, looking again after each: a bought node opens the ones behind it.
    for (;;) {
        const PlayerView now = LookAtScreen();
        const SeenPrestigeNode* cheapest = nullptr;
        for (const SeenPrestigeNode& node : now.prestigeNodes) {
            if (node.open && node.cost <= now.premium && (cheapest == nullptr || node.cost < cheapest->cost)) {
                cheapest = &node;
            }
        }
        if (cheapest == nullptr || !m_hands.Press("PrestigeNode/" + std::to_string(cheapest->id))) {
            break;
        }
    }
    m_hands.Press("PrestigeCloseButton");
    m_hands.Wait(kSettleFrames);
    return true;
}

bool Policy::BuyTowers(const PlayerView& view) {
    int free = FreeCells(view);
    if (free == 0 || view.towersQueued) {
        return false;
    }
    const int walls = static_cast<int>(std::count_if(view.cells.begin(), view.cells.end(),
                                                     [](const SeenCell& cell) { return cell.tower && cell.tower->wall; }));
    const int fighters = static_cast<int>(std::count_if(view.cells.begin(), view.cells.end(),
                                                        [](const SeenCell& cell) { return cell.tower && !cell.tower->wall; }));
    const bool wantWall = walls < std::max(1, fighters / kTowersPerWall);
    // The best value per gold: damage per second for a gun, health for a wall.
    const auto value = [wantWall](const SeenShopItem& item) {
        return (item.wall ? (wantWall ? item.maxHp * 1e6 : 0.0) : item.damagePerSecond) / item.price;
    };
    std::vector<SeenShopItem> items;
    for (const SeenShopItem& item : view.shop) {
        if ((item.forSale || item.unseen) && item.price <= view.gold && value(item) > 0) {
            items.push_back(item);
        }
    }
    if (items.empty()) {
        return false;
    }
    std::sort(items.begin(), items.end(), [&value](const SeenShopItem& a, const SeenShopItem& b) { return value(a) > value(b); });
    if (!m_hands.Press("ShopButton")) {
        return false;
    }
    m_hands.Wait(kSettleFrames);
    double gold = view.gold;
    bool bought = false;
    // The shop opens on the page it was closed on; an item is bought from its own.
    int tab = -1;
    for (const SeenShopItem& item : items) {
        if (free == 0) {
            break;
        }
        if (item.tabIndex != tab && m_hands.Press(ShopTabName(item.tabIndex))) {
            tab = item.tabIndex;
            m_hands.Wait(kSettleFrames);
        }
        if (item.price <= gold && m_hands.Press("ShopItem/" + std::to_string(item.id))) {
            gold -= item.price;
            --free;
            bought = true;
        }
    }
    m_hands.Press("ShopCloseButton");
    m_hands.Wait(kQueueFrames);
    return bought;
}

bool Policy::ImproveGrid(const PlayerView& view) {
    // Cells to unlock when the towers have no room, else the cheapest upgrade once it costs at
    // most half the wallet.
    const SeenCell* best = nullptr;
    const bool full = FreeCells(view) == 0;
    for (const SeenCell& cell : view.cells) {
        if (!cell.price || *cell.price > view.gold || (cell.unlocked && *cell.price * 2 > view.gold) ||
            (!cell.unlocked && !full)) {
            continue;
        }
        const bool better = best == nullptr || (!cell.unlocked && best->unlocked) ||
                            (cell.unlocked == best->unlocked && *cell.price < *best->price);
        if (better) {
            best = &cell;
        }
    }
    if (best == nullptr) {
        return false;
    }
    const bool bought = SwitchMode("GridUpgradeModeButton", true) && m_hands.Press("GridLabel/" + std::to_string(best->index));
    SwitchMode("GridUpgradeModeButton", false);
    return bought;
}

} // namespace bridgehold::sim
