/*
 * Sells towers: it prices an item by how often it was bought, takes the gold, queues the id and
 * later turns the queue into towers on the grid. Buying only fills the queue; closing the shop
 * starts the task that empties it, and a restored queue starts the same task after a short delay.
 * A lost wave drops what is still queued and takes those purchases out of the counts. Counts start
 * at 1, not 0, and both the price formula and the loading of saved counts depend on that.
 */
#include "src/shop/TowerBuyManager.h"

#include "engine/core/Log.h"
#include "src/analytics/AnalyticsEvent.h"
#include "src/economy/GoldOfferSignal.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/foundation/flow/GameFlow.h"
#include "src/foundation/lifecycle/PrestigeResetManager.h"
#include "src/grid/GridManager.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/presentation/ToastView.h"
#include "src/presentation/UIManager.h"
#include "src/shop/ShopView.h"
#include "src/sound/SoundManager.h"
#include "src/towers/Tower.h"
#include "src/towers/TowerImportManager.h"
#include "src/towers/TowerManager.h"
#include "src/towers/TowerTypeHelper.h"
#include "src/towers/UpgradeValues.h"
#include "src/waves/WavesManager.h"

#include <cmath>
#include <limits>
#include <string>

namespace bridgehold {

engine::Task TowerBuyManager::OnStart() {
    // What is used below has to exist first: costs come from TowerImportManager, the counts are
    // sized from TowerManager's templates, and GameFlow is used without a null check.
    co_await TowerImportManager::WaitUntillInitialized();
    co_await TowerManager::WaitUntillInitialized();
    co_await GlobalReferenceManager::WaitUntillInitialized();
    co_await UIManager::WaitUntillInitialized();
    co_await GameFlow::WaitUntillInitialized();
    UpgradeValues::Instance();
    ResetBoughtTower();
    m_towers = TowerImportManager::Instance()->ImportTowerBuyCosts();
    const engine::Ref<TowerBuyManager> self = engine::RefTo(*this);
    if (ShopView* shop = GlobalReferenceManager::Instance()->Shop()) {
        m_shopCloseSubscription = shop->OnWindowClose.Subscribe([self] {
            if (TowerBuyManager* manager = self.Get()) {
                manager->ExecuteTowerBuy(0);
            }
        });
    }
    m_waveLostSubscription = GameFlow::Instance()->OnWaveLost.Subscribe([self] {
        if (TowerBuyManager* manager = self.Get()) {
            manager->RollBackQueue();
        }
    });
    m_resetSubscription = PrestigeResetManager::Instance().Subscribe([self] {
        if (TowerBuyManager* manager = self.Get()) {
            manager->ResetBoughtTower();
        }
    });
}

// Also false while the costs are not imported yet, so a caller needs no separate test for that.
bool TowerBuyManager::IsItem(int index) const {
    return m_towers.has_value() && m_towers->contains(index);
}

// Throws std::out_of_range for an unknown id and for any id before the import, so price and unlock
// queries have to wait for IsTowerBuyDataImported.
const TowerBuyData& TowerBuyManager::BuyData(int index) const {
    if (!IsItem(index)) {
        throw std::out_of_range("TowerBuyManager - no shop item " + std::to_string(index));
    }
    return m_towers->at(index);
}

Gold TowerBuyManager::TowerCost(int index) const {
    const TowerBuyData& data = BuyData(index);
    // The count starts at 1, so the exponent is the number of purchases made so far. With Cost 100
    // and CostIncrease 1.5, a fresh item costs 100 × 1.5^0 = 100, and after two purchases (count
    // 3) 100 × 1.5^2 = 225. An id past the end of the counters is priced as a first purchase.
    const double purchases = index < static_cast<int>(m_towerBought.size()) ? m_towerBought[index] : 1;
    return Gold(data.Cost.Value() * std::pow(static_cast<double>(data.CostIncrease), purchases - 1));
}

bool TowerBuyManager::CanBuyMore() const {
    const GridManager* grid = GridManager::Instance();
    const GameFlow* gameplay = GameFlow::Instance();
    // Queued towers hold no cell yet, so they are added to the objects on the grid. With 20 cells,
    // 17 objects and 2 queued, 19 < 20 allows one more purchase, and the next one is refused. No
    // grid means no purchase, while a missing GameFlow counts as a game not lost.
    return grid != nullptr && grid->GetObjectsCount() + TowerBoughtCount() < grid->GetCellsCount() &&
           (gameplay == nullptr || !gameplay->IsGameLost());
}

bool TowerBuyManager::BuyTowerIfPossible(int index) {
    ResourceManager* wallet = ResourceManager::Instance();
    if (wallet == nullptr || !IsItem(index)) {
        return false;
    }
    // Read before AddTower raises the count, or the player would be charged the price of the
    // following purchase.
    const Gold cost = TowerCost(index);
    const bool canBuyMore = CanBuyMore();
    // Only a lack of gold counts as a failed try; a refusal for a full grid or a lost game does
    // not.
    if (cost > wallet->Gold() && canBuyMore) {
        ++m_failedTries;
    }
    // The fourth failed try raises the offer and restarts the count. A successful purchase in
    // between does not clear it, so the tries need not be in a row.
    if (m_failedTries >= FailedTriesToOfferGold) {
        m_failedTries = 0;
        GoldOfferSignal::OfThisGame().OnGoldOfferDue.Invoke();
    }
    if (!canBuyMore) {
        if (const GlobalReferenceManager* references = GlobalReferenceManager::Instance()) {
            if (ToastView* toast = references->ToastView()) {
                toast->ShowPanel(NoSpaceMessage);
            }
        }
    }
    // Both kinds of refusal end here, before any gold is taken or the queue is touched.
    if (cost > wallet->Gold() || !canBuyMore) {
        PlaySound(Sound::Error);
        return false;
    }
    PlaySound(Sound::UIBuyUpgrade);
    wallet->DecreaseGold(cost, true);
    AddTower(index);
    if (const TowerManager* towers = TowerManager::Instance()) {
        if (const Tower* tower = towers->GetTemplate(index)) {
            Analytics::CreateEvent("buy_" + TowerTypeHelper::Name(tower->Type) + "_" + std::to_string(tower->Level()), 0)
                .Send();
        }
    }
    return true;
}

// Takes no gold and checks no space; BuyTowerIfPossible does both before it calls this.
void TowerBuyManager::AddTower(int index) {
    // A count stops at its top rather than overflow.
    if (index >= 0 && index < static_cast<int>(m_towerBought.size()) &&
        m_towerBought[index] < std::numeric_limits<int>::max()) {
        ++m_towerBought[index];
    }
    m_towerToSpawn.push_back(index);
}

void TowerBuyManager::ExecuteTowerBuy(float delay) { StartTask(SpawnAsQueue(delay)); }

engine::Task TowerBuyManager::SpawnAsQueue(float delay) {
    co_await engine::WaitForSeconds(delay);
    GridManager* grid = GridManager::Instance();
    TowerManager* towers = TowerManager::Instance();
    if (grid == nullptr || towers == nullptr) {
        co_return;
    }
    // Counted once, after the delay, then lowered for each id taken. With 3 free cells and 5
    // queued ids, three towers are placed and the last two are only reported and dropped.
    int free = grid->GetCellsCount() - static_cast<int>(grid->GetListOfTowers().size());
    // The queue is tested again after each pause, so a rollback in between ends the loop.
    while (!m_towerToSpawn.empty()) {
        const int id = m_towerToSpawn.front();
        // Removed before the tower is placed and before the pause, so that a rollback during the
        // wait does not take back the count of a tower already on the grid.
        m_towerToSpawn.erase(m_towerToSpawn.begin());
        if (free < 1) {
            Analytics::CreateEvent("User buy more tower than places on grid", 0).Send();
        } else {
            grid->SnapToGrid(towers->InstantiateTower(id, true), true);
        }
        --free;
        co_await engine::WaitForSeconds(SpawnStepSeconds);
    }
    // Told once, after the last tower, and also when the queue was empty.
    if (WavesManager* waves = WavesManager::Instance()) {
        waves->UpdateDataAboutGrid();
    }
}

// Lowers the count once for each queued id, so an item queued twice goes from 3 back to 1 and its
// price drops with it. Towers already placed keep their counts, and no gold is returned here.
void TowerBuyManager::RollBackQueue() {
    for (const int id : m_towerToSpawn) {
        if (id >= 0 && id < static_cast<int>(m_towerBought.size())) {
            --m_towerBought[id];
        }
    }
    m_towerToSpawn.clear();
}

bool TowerBuyManager::CanBeUnlocked(int index) const {
    const WavesManager* waves = WavesManager::Instance();
    // The comparison is strict: an item with UnlockAfter 5 becomes available at wave number 6.
    // Without a WavesManager the answer is no.
    return waves != nullptr && UnlockAfter(index) < waves->CurrentWaveNumber();
}

int TowerBuyManager::UnlockAfter(int index) const { return BuyData(index).UnlockAfter; }

// One counter per tower template, each at 1. The queue is left alone.
void TowerBuyManager::ResetBoughtTower() {
    const TowerManager* towers = TowerManager::Instance();
    m_towerBought.assign(towers != nullptr ? towers->GetTemplatesCount() : 0, 1);
}

void TowerBuyManager::SetTowerBought(const std::optional<std::vector<int>>& counters) {
    if (!counters) {
        engine::Log::Warning("TowerBuyManager bought - save doesn't exist");
        return;
    }
    // Starting from ones lets items the save lacks, or holds with a bad count, keep 1: a save of
    // {3, 0} in a shop of four items gives 3, 1, 1, 1.
    ResetBoughtTower();
    if (counters->size() > m_towerBought.size()) {
        engine::Log::Error("TowerBuyManager bought - the save counts " + std::to_string(counters->size()) +
                           " items, the shop has " + std::to_string(m_towerBought.size()) + ": the rest are ignored");
    }
    for (std::size_t i = 0; i < m_towerBought.size() && i < counters->size(); ++i) {
        // A count of 0 would make the exponent in TowerCost −1 and so divide the price by
        // CostIncrease.
        if ((*counters)[i] < 1) {
            engine::Log::Error("TowerBuyManager bought - item " + std::to_string(i) + " has the count " +
                               std::to_string((*counters)[i]) + ", below 1: ignored");
            continue;
        }
        m_towerBought[i] = (*counters)[i];
    }
}

void TowerBuyManager::SetTowerToSpawnList(const std::optional<std::vector<int>>& queue) {
    if (!queue) {
        engine::Log::Warning("TowerBuyManager spawn - save doesn't exist");
        return;
    }
    const TowerManager* towers = TowerManager::Instance();
    std::vector<int> kept;
    for (const int id : *queue) {
        if (towers != nullptr && towers->GetTemplate(id) != nullptr) {
            kept.push_back(id);
        } else {
            engine::Log::Error("TowerBuyManager spawn - the queue names " + std::to_string(id) +
                               ", which is no tower: ignored");
        }
    }
    // Replaces the current queue and raises no counts: the saved counters come in through
    // SetTowerBought and AddTower is not used here.
    m_towerToSpawn = std::move(kept);
    if (!m_towerToSpawn.empty()) {
        ExecuteTowerBuy(SavedQueueDelaySeconds);
    }
}

} // namespace bridgehold
