/*
 * Loads the price of one health point per tower type and level on waking, then quotes and carries
 * out repairs from that table. RepairTower takes its price from RepairCost, raises the tower's
 * health, feeds the restored fraction to m_increaser and takes the gold last. The quote is made
 * before the fraction is counted, so a repair pays the surcharge built up so far and only later
 * ones feel its own.
 */
#include "src/repair/TowerRepairManager.h"

#include "engine/core/Log.h"
#include "src/foundation/content/ContentImportManager.h"
#include "src/foundation/content/ContentSettings.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/sound/SoundManager.h"
#include "src/towers/Tower.h"
#include "src/towers/TowerExceptions.h"
#include "src/towers/TowerTypeHelper.h"

#include <algorithm>
#include <string>

namespace bridgehold {

void TowerRepairManager::OnAwake() {
    const ContentImportManager& content = ContentImportManager::Instance();
    const int levels = ContentSettings::Instance().ItemLevels;
    m_repairCosts.clear();
    for (TowerType type : {TowerType::Wall, TowerType::Turret, TowerType::Mortar, TowerType::Tesla}) {
        std::vector<Gold>& prices = m_repairCosts[type];
        for (int level = 1; level <= levels; ++level) {
            // Columns count from Cost1 but the vector from 0, so a tower at level 0 pays the price
            // in Cost1.
            prices.push_back(content.GetDataGold(TableName, TowerTypeHelper::Name(type), "Cost" + std::to_string(level)));
        }
    }
}

engine::Task TowerRepairManager::OnStart() {
    StartTask(m_increaser.Initialize());
    co_return;
}

void TowerRepairManager::OnFinalize() {
    m_increaser.Stop();
}

Gold TowerRepairManager::PointPrice(const Tower& tower) const {
    const auto prices = m_repairCosts.find(tower.Type);
    const int level = tower.Level();
    if (prices == m_repairCosts.end() || level < 0 || level >= static_cast<int>(prices->second.size())) {
        throw TowerConfigurationException("No repair price for " + TowerTypeHelper::Name(tower.Type) + " level " +
                                          std::to_string(level));
    }
    return prices->second[static_cast<std::size_t>(level)];
}

Gold TowerRepairManager::RepairCost(const Tower& tower, float percent) const {
    // With health 0.6 and percent 1, 40 points are missing; at a multiplier of 1.5 and a point
    // price of 3 that comes to 40 * 1.5 * 3 = 180.
    const float points = (percent - tower.GetCurrentHealthPercent()) * 100.0f;
    // Nothing to repair costs nothing: the minimum is for repairs that restore something.
    if (points <= 0) {
        return Gold::Zero;
    }
    const float scaled = points * m_increaser.Multiplier();
    const Gold price = PointPrice(tower) * static_cast<double>(scaled);
    return price == Gold::Zero ? Gold(MinimalValue) : price;
}

Gold TowerRepairManager::RepairTower(Tower& tower) {
    ResourceManager* wallet = ResourceManager::Instance();
    if (wallet == nullptr) {
        engine::Log::Error("TowerRepairManager - a repair needs the wallet");
        return Gold::Zero;
    }
    const Gold gold = wallet->Gold();
    // Read before the health is raised: the counted fraction and the whole-bar price both need the
    // old value.
    const float health = tower.GetCurrentHealthPercent();
    const Gold fullCost = RepairCost(tower, 1);
    Gold paid;
    if (fullCost == Gold::Zero || gold <= Gold::Zero) {
        // A full tower or an empty wallet: refused.
        PlaySound(Sound::Error);
        return Gold::Zero;
    }
    if (fullCost <= gold) {
        tower.SetCurrentHealthPercent(1);
        m_increaser.Increase(1 - health);
        paid = fullCost;
    } else {
        // The quote covers only the missing part, so dividing by that part prices a whole bar.
        // Health 0.6 and a quote of 180 give 180 / 0.4 = 450; 90 gold then buys 90 / 450 = 0.2,
        // and health ends at 0.8. A quote above zero means health is below 1, so the divisor is
        // not zero.
        const Gold wholeBar = fullCost * (1.0 / static_cast<double>(1 - health));
        const float fraction = static_cast<float>(gold / wholeBar);
        tower.SetCurrentHealthPercent(health + fraction);
        m_increaser.Increase(fraction);
        // The fraction was narrowed to float, so multiplying back can land slightly above the gold
        // held; the cap keeps the payment within the wallet.
        paid = std::min(wholeBar * static_cast<double>(fraction), gold);
    }
    tower.RefreshHealthView();
    PlaySound(paid > Gold::Zero ? Sound::TowerMerge : Sound::Error);
    wallet->DecreaseGold(paid, true);
    return paid;
}

} // namespace bridgehold
