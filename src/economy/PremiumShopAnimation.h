#pragma once
#include "src/foundation/currency/Gold.h"
#include "src/foundation/currency/Premium.h"

namespace bridgehold {

// What the player received while the premium shop was open. The wallet already holds it; the
// reward is shown once, as the shop closes.
class PremiumShopAnimation {
public:
    void AddGold(Gold gold) { m_goldIncome = m_goldIncome + gold; }
    void AddPremium(Premium premium) { m_premiumIncome = m_premiumIncome + premium; }
    // Shows the buffered reward and empties the buffer.
    void InvokeBuffer();

    Gold GoldIncome() const { return m_goldIncome; }
    Premium PremiumIncome() const { return m_premiumIncome; }

private:
    Gold m_goldIncome;
    Premium m_premiumIncome;
};

} // namespace bridgehold
