/*
 * Loads one reward segment from the content table and works out its worth. Premium is fixed at
 * load, while gold is computed at each call from the current income, so the label is right only as
 * of its last UpdateView.
 */
#include "src/economy/FreeCashSegment.h"

#include "engine/ui/Text.h"
#include "src/economy/OnlineIncomeManager.h"
#include "src/foundation/content/ContentImportManager.h"

#include <algorithm>
#include <string>

namespace bridgehold {

// FreeCashView also uses these names as table rows for the strip's cooldown, so they must match
// the content.
const char* NameOf(FreeCashType type) { return type == FreeCashType::FreePremium ? "FreePremium" : "FreeCash"; }

void FreeCashSegment::LoadData(FreeCashType type, int id) {
    const ContentImportManager& content = ContentImportManager::Instance();
    m_isPremium = type == FreeCashType::FreePremium;
    if (m_isPremium) {
        m_premium = Premium(content.GetDataInt(TableName, "Premium" + std::to_string(id), "Premium"));
    } else {
        const std::string row = "Cash" + std::to_string(id);
        m_minimalGold = Gold(static_cast<double>(content.GetDataUlong(TableName, row, "Gold")));
        m_minutes = content.GetDataUint(TableName, row, "Minutes");
    }
}

Gold FreeCashSegment::GoldIncome() const {
    if (m_isPremium) {
        return Gold();
    }
    const OnlineIncomeManager* income = OnlineIncomeManager::Instance();
    const double goldPerSecond = income != nullptr ? income->GoldPerSecond().Value() : 0;
    // At 50 gold per second and 30 minutes this gives 50 * 30 * 60 = 90000; a minimum of 100000
    // would win. With no income manager the rate is 0 and the minimum is paid.
    return std::max(m_minimalGold, Gold(goldPerSecond * m_minutes * 60.0));
}

void FreeCashSegment::UpdateView() const {
    if (engine::Text* label = m_label.Get()) {
        label->SetText(m_isPremium ? m_premium.GetText() : GoldIncome().GetText());
    }
}

} // namespace bridgehold
