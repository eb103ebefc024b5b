#pragma once
#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bridgehold::sim {

// A tower as the screen shows it: its kind and level, its health bar and where it stands.
struct SeenTower {
    int id = -1;
    int level = 0;
    bool wall = false;
    float healthShare = 1;
    // Damage per second as its stats panel shows it; 0 for a wall.
    double damagePerSecond = 0;
    // Below the last level, so two of it merge (the stats panel shows the next level).
    bool mergeable = false;
    std::optional<glm::vec2> screen;
};

struct SeenCell {
    int index = 0;
    bool unlocked = false;
    // The unlock of a locked cell, the next upgrade of an unlocked one; none at the last level.
    std::optional<double> price;
    std::optional<SeenTower> tower;
    std::optional<glm::vec2> screen;
};

struct SeenShopItem {
    int id = 0;
    bool wall = false;
    bool forSale = false;
    // Unlocked, but its page has not been on screen yet.
    bool unseen = false;
    int tabIndex = 0;
    double price = 0;
    double damagePerSecond = 0;
    int maxHp = 0;
};

struct SeenPrestigeNode {
    int id = 0;
    bool open = false;
    double cost = 0;
};

// What the tutorial asks of the player now, as its message, highlight and hints show it.
struct SeenTutorial {
    bool running = false;
    bool completed = false;
    bool popup = false;
    // The control the highlight frames, or the spot on the battlefield it frames.
    std::optional<std::string> button;
    std::optional<glm::vec2> spot;
    bool aim = false;
    std::optional<glm::vec2> dropAt;
    std::vector<glm::vec2> arrows;
};

// What a player reads off the screen at one moment; the policy decides from nothing else.
struct PlayerView {
    double gold = 0;
    double premium = 0;
    double goldPerSecond = 0;
    int wave = 0;
    bool waveRunning = false;
    bool towersQueued = false;
    std::vector<SeenCell> cells;
    std::vector<SeenShopItem> shop;
    std::optional<glm::vec2> drone;
    std::optional<SeenTower> crateTower;
    int prestigeLevel = 0;
    bool prestigeAvailable = false;
    double prestigeReward = 0;
    int prestigeFinalWave = 0;
    std::vector<SeenPrestigeNode> prestigeNodes;
    SeenTutorial tutorial;
};

PlayerView LookAtScreen();
// Only whether the repair or the grid-upgrade mode is on: a glance at the mode buttons.
std::pair<bool, bool> RepairAndGridModes();

// The tower kinds' tabs in the shop, by tab index: the tab's button and the kind's name.
const char* ShopTabName(int tabIndex);
std::string ShopTabKind(int tabIndex);

} // namespace bridgehold::sim
