#pragma once
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "src/foundation/currency/Gold.h"
#include "src/foundation/lifecycle/SceneSingleton.h"
#include "src/towers/TowerBuyData.h"

#include <map>
#include <optional>
#include <vector>

namespace bridgehold {

// Prices, purchase counts and the queue of bought towers that wait for the shop to close before
// they take free cells. Item id = tower template index = tower id.
class TowerBuyManager : public SceneSingleton<TowerBuyManager> {
public:
    static constexpr const char* NoSpaceMessage = "NO MORE SPACE FOR TOWERS";
    static constexpr int FailedTriesToOfferGold = 4;
    static constexpr float SpawnStepSeconds = 0.1f;
    static constexpr float SavedQueueDelaySeconds = 0.5f;

    // Cost × CostIncrease^(purchases − 1): the first purchase costs Cost.
    Gold TowerCost(int index) const;
    // A free cell is left for one more tower, counting the queued ones, and the game is not lost.
    bool CanBuyMore() const;
    // The buy button of an unlocked item: pays and queues the tower, or refuses without taking
    // money (a toast when the grid is full). True when the tower was bought.
    bool BuyTowerIfPossible(int index);
    void AddTower(int index);
    // Places the queue on free cells after `delay` seconds of game time.
    void ExecuteTowerBuy(float delay);
    bool CanBeUnlocked(int index) const;
    int UnlockAfter(int index) const;
    void ResetBoughtTower();

    bool IsTowerBuyDataImported() const { return m_towers.has_value(); }
    int TowerBoughtCount() const { return static_cast<int>(m_towerToSpawn.size()); }
    int FailedTries() const { return m_failedTries; }
    const std::vector<int>& TowerToSpawnList() const { return m_towerToSpawn; }
    // A saved queue; ids that are no tower are reported and left out. A non-empty queue is
    // placed half a second later.
    void SetTowerToSpawnList(const std::optional<std::vector<int>>& queue);
    const std::vector<int>& TowerBought() const { return m_towerBought; }
    // Saved counters: a shorter list keeps 1 for the items it lacks, entries past the catalogue
    // and counters below 1 are reported and ignored.
    void SetTowerBought(const std::optional<std::vector<int>>& counters);

protected:
    engine::Task OnStart() override;

private:
    const TowerBuyData& BuyData(int index) const;
    bool IsItem(int index) const;
    engine::Task SpawnAsQueue(float delay);
    void RollBackQueue();

    engine::Subscription m_shopCloseSubscription;
    engine::Subscription m_waveLostSubscription;
    engine::Subscription m_resetSubscription;
    std::vector<int> m_towerBought;
    std::vector<int> m_towerToSpawn;
    std::optional<std::map<int, TowerBuyData>> m_towers;
    int m_failedTries = 0;
};

} // namespace bridgehold
