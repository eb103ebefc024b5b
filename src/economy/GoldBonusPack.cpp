/*
 * Sells gold for premium at an amount fixed when the offer is refreshed. Setup waits for the
 * income, wallet and reference managers, then loads the table row, fills the labels and recomputes
 * the offer at each shop opening. A click pays the stored m_income, so the player gets the amount
 * on the label even if income has changed since.
 */
#include "src/economy/GoldBonusPack.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/analytics/AnalyticsEvent.h"
#include "src/economy/OnlineIncomeManager.h"
#include "src/economy/PremiumShopView.h"
#include "src/foundation/content/ContentImportManager.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/sound/SoundManager.h"

#include <algorithm>
#include <array>
#include <string>

namespace bridgehold {

const char* GoldBonusPack::NameOf(Type type) {
    // Indexed by the enum's value, so the order must match Type, with GHuge before GLarge. The
    // names are also table rows and part of the analytics event.
    static constexpr std::array<const char*, 4> names{"GSmall", "GMedium", "GHuge", "GLarge"};
    return names[static_cast<std::size_t>(type)];
}

void GoldBonusPack::Start() { StartTask(Initialize()); }

engine::Task GoldBonusPack::Initialize() {
    co_await OnlineIncomeManager::WaitUntillInitialized();
    co_await ResourceManager::WaitUntillInitialized();
    co_await GlobalReferenceManager::WaitUntillInitialized();
    if (engine::Button* buy = m_buyButton.Get()) {
        Keep(buy->OnClick().Subscribe([this] { ClickAction(); }));
    }
    // Has to come before the two calls below, which read the cost, minutes and minimum it loads.
    LoadData();
    SetTexts();
    // Called once directly, as the shop may already have opened before the subscription below
    // exists.
    UpdateOnShopOpen();
    if (PremiumShopView* shop = m_shop.Get()) {
        Keep(shop->OnPremiumShopOpen.Subscribe([this] { UpdateOnShopOpen(); }));
    }
}

void GoldBonusPack::LoadData() {
    const ContentImportManager& content = ContentImportManager::Instance();
    const char* row = NameOf(m_type);
    m_onlineMinutes = content.GetDataInt(TableName, row, "Minutes");
    m_cost = Premium(content.GetDataInt(TableName, row, "Premium"));
    m_minimalValue = content.GetDataGold(TableName, row, "Gold");
}

void GoldBonusPack::SetTexts() const {
    if (engine::Text* cost = m_costText.Get()) {
        cost->SetText(std::to_string(m_cost.Value()));
    }
}

void GoldBonusPack::UpdateOnShopOpen() {
    const OnlineIncomeManager* income = OnlineIncomeManager::Instance();
    const Gold perSecond = income != nullptr ? income->GoldPerSecond() : Gold();
    // At 200 gold per second and 30 minutes the offer is 200 * 1800 = 360000, unless the minimum
    // is higher.
    m_income = std::max(m_minimalValue, perSecond * (m_onlineMinutes * 60.0));
    if (engine::Text* label = m_incomeText.Get()) {
        label->SetText(m_income.GetText());
    }
}

void GoldBonusPack::ClickAction() {
    ResourceManager* wallet = ResourceManager::Instance();
    // Exactly enough is accepted: a cost of 50 with 50 in the wallet buys the pack and leaves 0.
    if (wallet == nullptr || wallet->Premium() < m_cost) {
        PlaySound(Sound::Error);
        return;
    }
    wallet->IncreaseGold(m_income, true);
    wallet->DecreasePremium(m_cost, true);
    if (PremiumShopView* shop = m_shop.Get()) {
        shop->Animation().AddGold(m_income);
    }
    PlaySound(Sound::UIBuyUpgrade);
    Analytics::CreateEvent(std::string("buy_pack_") + NameOf(m_type), 0).Send();
}

} // namespace bridgehold
