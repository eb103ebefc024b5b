#pragma once
#include "engine/core/Task.h"
#include "src/foundation/utilities/DrawData.h"
#include "src/foundation/content/records/JsonDateTime.h"
#include "src/towers/GlobalUpgrades.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bridgehold {

// The whole progress of a player, as the save file holds it. The members are the file's
// members, in the file's order. An absent array is one the save never had; it is written as [].
//
// Members whose manager the game does not have yet are only carried: read from the file and
// written back unchanged, so a save keeps them for when that manager arrives.
class SaveData {
public:
    static constexpr const char* CurrentVersion = "1.0.0";

    // An empty save whose multipliers are the live ones.
    SaveData();
    explicit SaveData(const GlobalUpgrades& liveUpgrades) : globalUpgrades(liveUpgrades) {}

    std::string Version;
    double Gold = 0;
    int Premium = 0;
    double GoldPerSecond = 0;
    int WaveNumber = 0;
    std::optional<std::vector<int>> TowerBought;
    std::optional<std::vector<int>> TowersToSpawn;
    std::optional<std::vector<int>> GridLevels;
    std::optional<std::vector<int>> TowersOnGrid;
    std::optional<std::vector<float>> TowersHealth;
    std::string JsonDateTime;
    std::optional<std::vector<DrawData>> CrateTypeDrawList;
    std::optional<std::vector<DrawData>> LevelDrawList;
    bool WaveIsOngoing = false;
    int QteCurrentPayout = 0;
    int TutorialStep = 0;
    bool isTutorialCompleted = false;
    std::optional<std::vector<int>> UnlockedEnemies;
    std::optional<std::vector<int>> Prestiges;
    // A copy of the live record: taken when the data is made and at every GetData, so a save
    // without the member gives the live multipliers back unchanged.
    GlobalUpgrades globalUpgrades;
    std::optional<std::vector<int>> UnlockedTowers;
    std::optional<std::vector<int>> FreeCashSteps;
    std::optional<std::vector<std::string>> FreeCashCountdown;
    int PrestigeLevel = 0;

    // Waits until every manager the save reads from and writes to is registered.
    static engine::Task NeededToBeReady();

    // Takes the current state from the managers.
    void GetData();
    // The whole state, at the start of the game; the wave number only `withWaveManager`.
    void SetDataOnGameStart(bool withWaveManager);
    // What a lost wave takes back: the towers on the grid, the shop's counters, queue and seen
    // unlocks, and the enemy unlocks. Money, grid
    // levels and multipliers stay as they are.
    void SetDataAfterLoseWave();

    // The moment of the save, or now for a save without one (or with one that cannot be read).
    // (The member JsonDateTime hides the type of that name from here on.)
    std::chrono::system_clock::time_point AppCloseTime() const;

private:
    void WriteCarriedTower();
    std::optional<std::vector<std::int64_t>> FreeCashCountdowns() const;
};

} // namespace bridgehold
