/*
 * Carries the player's progress between the live managers and the plain members of SaveData.
 * GetData fills the members from the managers, and SetDataOnGameStart hands them back. The latter
 * ends in SetDataAfterLoseWave, which can also run alone to roll back just the towers, shop and
 * unlocks. Arrays stay optional on the whole way, so a manager is told when the save had none.
 */
#include "src/game/save/SaveData.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "src/drag/TowerDragAndDrop.h"
#include "src/crates/CrateDropManager.h"
#include "src/economy/OnlineIncomeManager.h"
#include "src/economy/PremiumShopManager.h"
#include "src/grid/GridCell.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/towers/Tower.h"
#include "src/enemies/EnemiesShuffle.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/grid/GridUpgradeManager.h"
#include "src/drone/QuickTimeEventManager.h"
#include "src/prestige/PrestigeManager.h"
#include "src/shop/TowerBuyManager.h"
#include "src/shop/UnlockableManager.h"
#include "src/tutorial/TutorialManager.h"
#include "src/waves/WavesManager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace bridgehold {

SaveData::SaveData() : globalUpgrades(GlobalUpgrades::Instance()) {}

// To be awaited before the state is moved either way: GetData and SetDataOnGameStart skip a
// manager that has no instance without any error, so running them too early would quietly leave
// its part out.
engine::Task SaveData::NeededToBeReady() {
    co_await ResourceManager::WaitUntillInitialized();
    co_await OnlineIncomeManager::WaitUntillInitialized();
    co_await WavesManager::WaitUntillInitialized();
    co_await GridUpgradeManager::WaitUntillInitialized();
    co_await CrateDropManager::WaitUntillInitialized();
    co_await QuickTimeEventManager::WaitUntillInitialized();
    co_await PrestigeManager::WaitUntillInitialized();
    // The saved codes are the tree's nodes', so the tree must stand first.
    co_await engine::WaitUntil([] { return PrestigeManager::Initialized() && PrestigeManager::Instance()->IsTreeBuilt(); });
    co_await TowerBuyManager::WaitUntillInitialized();
    co_await PremiumShopManager::WaitUntillInitialized();
}

// A manager without an instance leaves its members as they were, so values already held here
// survive into the next write instead of being reset to zero.
void SaveData::GetData() {
    // Replaces whatever version was read before, since the members are now filled by this code.
    Version = CurrentVersion;
    if (const ResourceManager* wallet = ResourceManager::Instance()) {
        Gold = wallet->Gold().Value();
        // The file holds premium as a signed 32-bit number; a balance past it is kept at its top.
        Premium = static_cast<int>(std::min<std::uint32_t>(wallet->Premium().Value(), std::numeric_limits<int>::max()));
    }
    if (const OnlineIncomeManager* income = OnlineIncomeManager::Instance()) {
        GoldPerSecond = income->GoldPerSecond().Value();
    }
    if (const WavesManager* waves = WavesManager::Instance()) {
        WaveNumber = waves->CurrentWaveNumber();
        WaveIsOngoing = waves->WaveIsOngoing();
    }
    if (const TowerBuyManager* shop = TowerBuyManager::Instance()) {
        TowerBought = shop->TowerBought();
        TowersToSpawn = shop->TowerToSpawnList();
    }
    if (const UnlockableManager* unlocks = UnlockableManager::Instance()) {
        UnlockedTowers = unlocks->GetUnlockedArray();
    }
    if (const GridUpgradeManager* grid = GridUpgradeManager::Instance()) {
        // All three arrays are taken before WriteCarriedTower, which reads the levels and edits
        // the other two. It changes these copies only, so the live grid does not notice.
        GridLevels = grid->GetGridLevelsArray();
        TowersOnGrid = grid->GetIdOfObjectsOnGridAsArray();
        TowersHealth = grid->GetTowersHealthArray();
        WriteCarriedTower();
    }
    if (const CrateDropManager* crates = CrateDropManager::Instance()) {
        CrateTypeDrawList = crates->CrateTypeDrawList();
        LevelDrawList = crates->LevelDrawList();
    }
    if (const PremiumShopManager* premiumShop = PremiumShopManager::Instance()) {
        FreeCashSteps = premiumShop->FreeCashesSteps();
        // Starts a new list on each call, so countdowns from an earlier call do not pile up. With
        // no countdowns the list is present and empty, which differs from absent.
        FreeCashCountdown.emplace();
        for (const std::int64_t countdown : premiumShop->FreeCashesCountdowns()) {
            FreeCashCountdown->push_back(std::to_string(countdown));
        }
    }
    JsonDateTime = bridgehold::JsonDateTime::FromDateTime(engine::Application::Now()).ToJsonText();
    UnlockedEnemies = EnemiesShuffle::Instance().GetUnlockedEnemiesArray();
    if (const QuickTimeEventManager* drones = QuickTimeEventManager::Instance()) {
        QteCurrentPayout = static_cast<int>(drones->CurrentPayout());
    }
    if (const PrestigeManager* prestige = PrestigeManager::Instance()) {
        Prestiges = prestige->GetStateCodeArray();
        PrestigeLevel = prestige->PrestigeLevel();
    }
    globalUpgrades = GlobalUpgrades::Instance();
    if (const TutorialManager* tutorial = TutorialManager::Instance()) {
        TutorialStep = tutorial->TutorialStep();
        isTutorialCompleted = tutorial->isTutorialCompleted();
    } else {
        // A game made without a tutorial is past it; otherwise the next start would take the save
        // for an unfinished first game and throw it away.
        isTutorialCompleted = true;
    }
}

// A tower in the player's hand stands on no cell; saved as it is, a game closed now would lose
// it. It is written on the cell it was lifted from or, if that was taken meanwhile, on the first
// open free cell, as a drop would put it back on the grid. A tower from the crate has no cell and
// is the crate's to keep.
void SaveData::WriteCarriedTower() {
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    const TowerDragAndDrop* hand = references != nullptr ? references->TowerDragAndDrop() : nullptr;
    const Tower* carried = hand != nullptr ? hand->CarriedTower() : nullptr;
    const GridCell* pickUpCell = hand != nullptr ? hand->PickUpCell() : nullptr;
    if (carried == nullptr || pickUpCell == nullptr || !TowersOnGrid || !TowersHealth || !GridLevels) {
        return;
    }
    std::vector<int>& towers = *TowersOnGrid;
    // A cell is free when it is open (level above 0) and holds no tower (id below 0). The size
    // checks come first, so an index past either array is refused before it is read; a negative
    // index becomes a huge number in the cast below and is refused too.
    const auto isFree = [&](std::size_t cell) {
        return cell < towers.size() && cell < GridLevels->size() && (*GridLevels)[cell] > 0 && towers[cell] < 0;
    };
    std::size_t cell = static_cast<std::size_t>(pickUpCell->Index());
    // Keeps the pick-up cell if it is free, otherwise tries the cells from 0 up. With the tower
    // lifted from cell 4, that cell taken since, and cells 0 and 1 not free, `cell` goes 4, 0, 1,
    // 2 and stays at 2.
    for (std::size_t next = 0; !isFree(cell) && next < towers.size(); ++next) {
        cell = next;
    }
    // Asked again because the loop also ends when it runs out of cells; on a full grid `cell` is
    // then the last one, and its tower must not be overwritten.
    if (isFree(cell)) {
        // The id and the health share one index across the two arrays, so they are written
        // together.
        towers[cell] = carried->ID;
        (*TowersHealth)[cell] = carried->GetCurrentHealthPercent();
    }
}

void SaveData::SetDataOnGameStart(bool withWaveManager) {
    if (ResourceManager* wallet = ResourceManager::Instance()) {
        wallet->SetGold(bridgehold::Gold(Gold));
        wallet->SetPremium(bridgehold::Premium(Premium));
    }
    if (OnlineIncomeManager* income = OnlineIncomeManager::Instance()) {
        income->SetGoldPerSecond(bridgehold::Gold(GoldPerSecond));
    }
    // Without `withWaveManager` the wave manager keeps the number it has. WaveIsOngoing is not
    // handed back here in either case.
    if (WavesManager* waves = WavesManager::Instance(); waves != nullptr && withWaveManager) {
        waves->SetWaveNumber(WaveNumber);
    }
    if (GridUpgradeManager* grid = GridUpgradeManager::Instance()) {
        // The cell levels go in before the towers, which the closing call to SetDataAfterLoseWave
        // loads, so towers meet a grid whose levels are already those of the save.
        grid->LoadGridFromSaves(GridLevels);
    }
    if (CrateDropManager* crates = CrateDropManager::Instance()) {
        crates->SetCrateTypeDrawList(CrateTypeDrawList);
        crates->SetLevelDrawList(LevelDrawList);
    }
    if (QuickTimeEventManager* drones = QuickTimeEventManager::Instance()) {
        drones->SetCurrentPayout(QteCurrentPayout);
    }
    if (PrestigeManager* prestige = PrestigeManager::Instance()) {
        prestige->LoadStateCodeArray(Prestiges);
        prestige->SetPrestigeLevel(PrestigeLevel);
    }
    if (PremiumShopManager* premiumShop = PremiumShopManager::Instance()) {
        premiumShop->SetFreeCashes(FreeCashSteps, FreeCashCountdowns());
    }
    // The whole record is replaced. If the save had no such member, this is the copy taken when
    // the data was made.
    GlobalUpgrades::Instance() = globalUpgrades;
    if (TutorialManager* tutorial = TutorialManager::Instance()) {
        tutorial->SetTutorialCompleted(isTutorialCompleted);
    }
    // Shared with the lost wave so that both paths restore this part in the same way; whatever is
    // added there also runs at game start.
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
    if (TowerBuyManager* shop = TowerBuyManager::Instance()) {
        shop->SetTowerBought(TowerBought);
        shop->SetTowerToSpawnList(TowersToSpawn);
    }
    if (TutorialManager* tutorial = TutorialManager::Instance()) {
        tutorial->SetTutorialStep(TutorialStep);
    }
    EnemiesShuffle::Instance().UnlockEnemies(UnlockedEnemies);
    if (UnlockableManager* unlocks = UnlockableManager::Instance()) {
        unlocks->LoadSave(UnlockedTowers);
    }
}

// The file's rule has made every element a whole number's text already.
std::optional<std::vector<std::int64_t>> SaveData::FreeCashCountdowns() const {
    // Absent is passed on as absent, so SetFreeCashes can tell a save without countdowns from one
    // with an empty list.
    if (!FreeCashCountdown) {
        return std::nullopt;
    }
    std::vector<std::int64_t> countdowns;
    for (const std::string& text : *FreeCashCountdown) {
        // from_chars leaves the value alone when it fails, so the zero set here is what an
        // unreadable text would give, and the list keeps its length.
        std::int64_t value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        countdowns.push_back(value);
    }
    return countdowns;
}

// Answering now when no moment is known makes the time since the save come out as about zero,
// rather than as a long span counted from some default date.
std::chrono::system_clock::time_point SaveData::AppCloseTime() const {
    if (JsonDateTime.empty()) {
        return engine::Application::Now();
    }
    if (const auto moment = bridgehold::JsonDateTime::FromJsonText(JsonDateTime)) {
        return moment->ToDateTime();
    }
    // Only a text that cannot be read is logged; an empty one is the ordinary case of a save
    // without a moment and returns above.
    engine::Log::Error("SaveData - JsonDateTime \"" + JsonDateTime + "\" is not a moment, now is used instead");
    return engine::Application::Now();
}

} // namespace bridgehold
