#pragma once
#include "engine/core/Ref.h"
#include "src/foundation/currency/Gold.h"
#include "src/foundation/currency/Premium.h"

namespace engine {
class Text;
}

namespace bridgehold {

enum class FreeCashType { FreeCash = 0, FreePremium = 1 };

const char* NameOf(FreeCashType type);

// One segment of a free-reward strip: a premium segment pays its fixed premium, a cash segment
// minutes of the gold per second, never less than its minimum.
class FreeCashSegment {
public:
    static constexpr const char* TableName = "ShopPremium";

    engine::Ref<engine::Text> m_label;

    // From row "Cash<id>" or "Premium<id>".
    void LoadData(FreeCashType type, int id);
    bool IsPremium() const { return m_isPremium; }
    Gold GoldIncome() const;
    Premium PremiumIncome() const { return m_premium; }
    void UpdateView() const;

private:
    bool m_isPremium = false;
    Gold m_minimalGold;
    Premium m_premium;
    unsigned m_minutes = 0;
};

} // namespace bridgehold
