/*
 * Tests the current state of the free cash strip or of a prestige node, with a missing object
 * counting as not met.
 */
#include "src/tutorial/conditions/ShopConditions.h"

#include "src/economy/FreeCashView.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/prestige/Prestige.h"

namespace bridgehold {

bool PremiumShopBuyCondition::CheckCondition() {
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    const FreeCashView* freeCash = references != nullptr ? references->ShopPremiumFreeCash() : nullptr;
    // Segment 0 means not yet; from segment 1 on the condition holds.
    return freeCash != nullptr && freeCash->CurrentSegment() > 0;
}

bool PrestigeBoughtCondition::CheckCondition() {
    const Prestige* node = m_prestige.Get();
    return node != nullptr && node->StatusCode() > 0;
}

} // namespace bridgehold
