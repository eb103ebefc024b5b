#include "src/game/save/SaveData.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "src/economy/OnlineIncomeManager.h"
#include "src/enemies/EnemiesShuffle.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/grid/GridUpgradeManager.h"
#include "src/waves/WavesManager.h"

namespace bridgehold {

SaveData::SaveData() : globalUpgrades(GlobalUpgrades::Instance()) {}

engine::Task SaveData::NeededToBeReady() {
    co_await ResourceManager::WaitUntillInitialized();
    co_await OnlineIncomeManager::WaitUntillInitialized();
    co_await WavesManager::WaitUntillInitialized();
    co_await GridUpgradeManager::WaitUntillInitialized();
}

void SaveData::GetData() {
    Version = CurrentVersion;
    if (const ResourceManager* wallet = ResourceManager::Instance()) {
        Gold = wallet->Gold().Value();
        Premium = static_cast<int>(wallet->Premium());
    }
    if (const OnlineIncomeManager* income = OnlineIncomeManager::Instance()) {
        GoldPerSecond = income->GoldPerSecond().Value();
    }
    if (const WavesManager* waves = WavesManager::Instance()) {
        WaveNumber = waves->CurrentWaveNumber();
        WaveIsOngoing = waves->WaveIsOngoing();
    }
    if (const GridUpgradeManager* grid = GridUpgradeManager::Instance()) {
        GridLevels = grid->GetGridLevelsArray();
        TowersOnGrid = grid->GetIdOfObjectsOnGridAsArray();
        TowersHealth = grid->GetTowersHealthArray();
    }
    JsonDateTime = bridgehold::JsonDateTime::FromDateTime(engine::Application::Now()).ToJsonText();
    UnlockedEnemies = EnemiesShuffle::Instance().GetUnlockedEnemiesArray();
    globalUpgrades = GlobalUpgrades::Instance();
    // The game has no tutorial yet, so every game is past it; otherwise the next start would
    // take the save for an unfinished first game and throw it away.
    isTutorialCompleted = true;
}

void SaveData::SetDataOnGameStart(bool withWaveManager) {
    if (ResourceManager* wallet = ResourceManager::Instance()) {
        wallet->SetGold(bridgehold::Gold(Gold));
        wallet->SetPremium(bridgehold::Premium(Premium));
    }
    if (OnlineIncomeManager* income = OnlineIncomeManager::Instance()) {
        income->SetGoldPerSecond(bridgehold::Gold(GoldPerSecond));
    }
    if (WavesManager* waves = WavesManager::Instance(); waves != nullptr && withWaveManager) {
        waves->SetWaveNumber(WaveNumber);
    }
    if (GridUpgradeManager* grid = GridUpgradeManager::Instance()) {
        grid->LoadGridFromSaves(GridLevels);
    }
    GlobalUpgrades::Instance() = globalUpgrades;
    SetDataAfterLoseWave();
}

void SaveData::SetDataAfterLoseWave() {
    if (GridUpgradeManager* grid = GridUpgradeManager::Instance()) {
        grid->LoadTowersFromSaves(TowersOnGrid, TowersHealth);
        // The grid cannot reach the wave manager from below, so its change is announced here.
        if (WavesManager* waves = WavesManager::Instance()) {
            waves->UpdateDataAboutGrid();
        }
    }
    EnemiesShuffle::Instance().UnlockEnemies(UnlockedEnemies);
}

std::chrono::system_clock::time_point SaveData::AppCloseTime() const {
    if (JsonDateTime.empty()) {
        return engine::Application::Now();
    }
    if (const auto moment = bridgehold::JsonDateTime::FromJsonText(JsonDateTime)) {
        return moment->ToDateTime();
    }
    engine::Log::Error("SaveData - JsonDateTime \"" + JsonDateTime + "\" is not a moment, now is used instead");
    return engine::Application::Now();
}

} // namespace bridgehold
