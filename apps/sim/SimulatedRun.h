#pragma once
#include "apps/sim/Policy.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bridgehold::sim {

struct RunOptions {
    PolicyKind policy = PolicyKind::Active;
    // The player's clock: game time for active and idle, days of check-ins for casual.
    double hours = 1;
    std::uint64_t seed = 1;
    // The game's data folder (its save), made afresh.
    std::filesystem::path dataFolder;
    std::filesystem::path csv;
    bool trace = false;
    // Off, the game starts past the tutorial, whose lessons hand out towers and gold of their own.
    bool tutorial = true;
};

// What one run showed, as the targets read it. Times are seconds on the player's clock.
struct RunSummary {
    std::uint64_t seed = 0;
    // The first time each wave number was reached, in the first run before any prestige.
    std::map<int, double> firstRunWaves;
    int bestWave = 0;
    // First moment a prestige could be made; negative when it never could.
    double prestigeAvailableAt = -1;
    double firstPrestigeAt = -1;
    int firstRunBestWave = 0;
    // When the tutorial was done; negative while it never was.
    double tutorialDoneAt = -1;
    // How long the run after the first prestige took to reach the first run's best wave.
    double secondRunCatchUp = -1;
    // The most tries any one wave took.
    int mostTries = 0;
    int prestiges = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    // Wall time of the policy's own looking and deciding: outside the game's frames and its
    // answers to the presses and touches.
    double policySeconds = 0;
    long long playerActions = 0;
    // What the crates handed out, in towers of the first level (a level-n tower is 2^n of them).
    long long crateWorth = 0;
    // Per tower kind, in the shop's order of levels: what one gold of a first purchase buys,
    // damage per second for a gun and health for a wall.
    std::map<std::string, std::vector<double>> valuePerGold;
};

// Plays one game from a fresh start and writes its CSV rows as it goes.
RunSummary Simulate(const RunOptions& options);

} // namespace bridgehold::sim
