#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/foundation/currency/Gold.h"
#include "src/foundation/lifecycle/SceneSingleton.h"

#include <map>

namespace bridgehold {


// Turns play into gold while the game runs: the pay for every kill, and the gold per second that
// the damage of the towers on the grid is worth. Gold per second is the unit the rest of the
// economy prices its rewards in.
class OnlineIncomeManager : public SceneSingleton<OnlineIncomeManager> {
public:
    // Raised at the end of every recalculation of gold per second.
    engine::Event<> OnDpsCalculation;

    // Pays one kill of an enemy of this level through the wallet.
    void AddGold(int enemyIndex);
    void CalculateGoldPerSecond();
    // Taken when the player picks a tower up, so the label can tell afterwards whether the move
    // raised or lowered the income.
    void SaveOldGold() { m_oldGoldPerSecond = m_goldPerSecond; }
    void SetGoldPerSecond(Gold goldPerSecond) { m_goldPerSecond = goldPerSecond; }

    Gold GoldPerSecond() const { return m_goldPerSecond; }
    Gold OldGoldPerSecond() const { return m_oldGoldPerSecond; }
    Gold AllTowerDMG() const { return m_totalDamagePerSecond; }

    // The damage-per-second label of the scene's registry, after every recalculation.
    void RefreshDpsView() const;

protected:
    void OnAwake() override;
    engine::Task OnStart() override;

private:
    void CalculateEnemiesHpToGold(int level);

    std::map<int, double> m_enemiesGoldValue;
    Gold m_goldPerSecond;
    Gold m_oldGoldPerSecond;
    // A Gold only for its double width: it is damage, not money.
    Gold m_totalDamagePerSecond;
    float m_enemyHpToGold = 0;
    float m_incomeMultiplier = 0;
    // Global managers outlive the scene: these go with this manager.
    engine::Subscription m_enemyMentionSubscription;
    engine::Subscription m_gridUpgradeSubscription;
    engine::Subscription m_prestigeSubscription;
    engine::Subscription m_towerStatsSubscription;
    engine::Subscription m_goldSubscription;
};

} // namespace bridgehold
