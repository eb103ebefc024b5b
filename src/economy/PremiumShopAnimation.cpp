#include "src/economy/PremiumShopAnimation.h"

#include "src/effects/MoneyVisualsManager.h"
#include "src/foundation/currency/ResourceManager.h"

namespace bridgehold {

void PremiumShopAnimation::InvokeBuffer() {
    if (MoneyVisualsManager* money = MoneyVisualsManager::Instance()) {
        money->SpawnRewardInCenter(m_goldIncome, m_premiumIncome);
    }
    // The wallet's counters have been holding still under the open shop; they move now.
    if (ResourceManager* wallet = ResourceManager::Instance()) {
        if (m_goldIncome > Gold()) {
            wallet->GoldChangeInvoke();
        }
        if (m_premiumIncome > Premium()) {
            wallet->PremiumChangeInvoke();
        }
    }
    m_goldIncome = Gold();
    m_premiumIncome = Premium();
}

} // namespace bridgehold
