/*
 * Pays gold for kills and works out what the towers on the grid earn per second. Prices are cached
 * by enemy level when the repo mentions an enemy, and looked up when the death queue reports a
 * kill. Grid upgrades, changed tower stats and prestige purchases each trigger a full
 * recalculation, which stores the totals, refreshes the label and then tells the listeners of
 * OnDpsCalculation.
 */
#include "src/economy/OnlineIncomeManager.h"

#include "src/presentation/GlobalReferenceManager.h"

#include "engine/core/Log.h"
#include "src/economy/DPSView.h"
#include "src/enemies/EnemiesRepo.h"
#include "src/enemies/EnemyCreator.h"
#include "src/enemies/deaths/EnemiesDeathQueue.h"
#include "src/foundation/content/ContentImportManager.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/foundation/flow/PrestigeProgress.h"
#include "src/grid/GridManager.h"
#include "src/grid/GridUpgradeManager.h"
#include "src/grid/GridUpgradeRepo.h"
#include "src/towers/GlobalUpgrades.h"
#include "src/towers/Tower.h"
#include "src/towers/TowerManager.h"

#include <string>

namespace bridgehold {

// Settings and the subscription come at creation rather than in OnStart: every scene manager is
// created before any starts, so no enemy kind can be loaded, and its price missed, before this.
void OnlineIncomeManager::OnAwake() {
    const ContentImportManager& content = ContentImportManager::Instance();
    // The settings must be read before the subscription below: a price cached while
    // m_enemyHpToGold is still 0 would make that enemy worth nothing.
    m_enemyHpToGold = content.GetDataFloat("Settings", "EnemyHpToGold", "Value");
    m_incomeMultiplier = content.GetDataFloat("Settings", "GoldPerSecondMultiplier", "Value");

    m_enemyMentionSubscription =
        EnemiesRepo::Instance().OnNewEnemyMention.Subscribe([this](int level) { CalculateEnemiesHpToGold(level); });
}

engine::Task OnlineIncomeManager::OnStart() {
    // Each wait stands before the first use of what it guards, because the instances are
    // dereferenced without a null check. Subscribing step by step lets early upgrades recalculate
    // the income while later managers are still starting.
    co_await GridManager::WaitUntillInitialized();
    co_await GridUpgradeManager::WaitUntillInitialized();
    m_gridUpgradeSubscription = GridUpgradeRepo::Instance().OnGridUpgrade.Subscribe([this] { CalculateGoldPerSecond(); });
    co_await TowerManager::WaitUntillInitialized();
    m_towerStatsSubscription =
        TowerManager::Instance()->OnTowerStatsChanged.Subscribe([this] { CalculateGoldPerSecond(); });
    co_await EnemiesDeathQueue::WaitUntillInitialized();
    m_goldSubscription = EnemiesDeathQueue::Instance()->OnEnemyDeathGoldAdd.Subscribe([this](int level) { AddGold(level); });
    // Towers already on the grid raise no event of their own here, so the first figure is worked
    // out directly.
    CalculateGoldPerSecond();
    // Last, so that the income runs from the start whenever the prestige comes.
    co_await PrestigeProgress::WaitUntillInitialized();
    m_prestigeSubscription =
        PrestigeProgress::Instance()->OnPrestigeUpgradePurchased.Subscribe([this] { CalculateGoldPerSecond(); });
}

void OnlineIncomeManager::CalculateEnemiesHpToGold(int level) {
    const int health = EnemiesRepo::Instance()[level].Health();
    // With 0.5 gold per health point, an enemy of 200 health is priced at 100. A level mentioned
    // again gets a fresh price. The upgrade multiplier is left out, so that AddGold applies its
    // value at the time of the kill.
    m_enemiesGoldValue.insert_or_assign(level,
                                        static_cast<double>(m_enemyHpToGold * static_cast<float>(health)));
}

void OnlineIncomeManager::AddGold(int enemyIndex) {
    const auto price = m_enemiesGoldValue.find(enemyIndex);
    if (price == m_enemiesGoldValue.end()) {
        engine::Log::Error("OnlineIncomeManager - no gold value for enemy level " +
                           std::to_string(enemyIndex) + ", the kill pays nothing");
        return;
    }
    if (ResourceManager* wallet = ResourceManager::Instance()) {
        const double multiplier = GlobalUpgrades::Instance().OnlineIncomeMultiplier;
        // A price of 100 with an upgrade multiplier of 1.5 pays 150. m_incomeMultiplier plays no
        // part in kills; it scales gold per second only.
        wallet->IncreaseGold(Gold(price->second * multiplier), false);
    }
}

void OnlineIncomeManager::CalculateGoldPerSecond() {
    // The sum starts from zero each time, so sold, moved or changed towers need no correction of
    // an old total.
    m_totalDamagePerSecond = Gold::Zero;
    if (const GridManager* grid = GridManager::Instance()) {
        for (const Tower* tower : grid->GetListOfTowers()) {
            // Walls and towers not yet initialized add nothing to the damage or the income.
            if (tower->Type == TowerType::Wall || !tower->IsInitialized()) {
                continue;
            }
            // Attack speed times damage: 2 attacks per second of 50 damage add 100.
            const float damagePerSecond =
                tower->GetAttackSpeed() * static_cast<float>(tower->GetAttackDamage());
            m_totalDamagePerSecond = m_totalDamagePerSecond + Gold(damagePerSecond);
        }
    }
    // Gold per point of damage. With 0.5 per health point, an upgrade multiplier of 1.5 and a
    // setting of 0.2 the factor is 0.15, so 100 damage per second earns 15 gold per second.
    const float factor =
        m_enemyHpToGold * GlobalUpgrades::Instance().OnlineIncomeMultiplier * m_incomeMultiplier;
    m_goldPerSecond = m_totalDamagePerSecond * static_cast<double>(factor);
    // The label and the listeners come after both totals are stored, since neither is passed a
    // figure and they have to read the new ones from here.
    RefreshDpsView();
    if (OnDpsCalculation.Count() > 0) {
        OnDpsCalculation.Invoke();
    }
}

void OnlineIncomeManager::RefreshDpsView() const {
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    if (DPSView* view = references != nullptr ? references->DPSView() : nullptr) {
        view->UpdateDPSView();
    }
}

} // namespace bridgehold
