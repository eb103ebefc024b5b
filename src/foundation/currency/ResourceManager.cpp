/*
 * Keeps both balances and decides when listeners hear of a change. Setters announce at once.
 * Increases and decreases change the balance first, then either announce it or raise a flag that
 * Update turns into one notification per currency when the timer runs out.
 */
#include "src/foundation/currency/ResourceManager.h"

#include "engine/core/Time.h"
#include "src/foundation/content/ContentImportManager.h"
#include "src/foundation/currency/ArgumentOutOfRangeException.h"

namespace bridgehold {

void ResourceManager::OnAwake() {
    const ContentImportManager& content = ContentImportManager::Instance();
    SetGold(content.GetDataGold("Settings", "InitialResources", "Value"));
    SetPremium(content.GetDataInt("Settings", "InitialResources", "SecondaryValue"));
    m_timer = m_updateTimer;
}

void ResourceManager::Update() {
    m_timer -= engine::Time::DeltaTime();
    if (m_timer >= 0) {
        return;
    }
    if (m_hasGoldChanged) {
        // Cleared before the call, so a batched gold change made by a listener raises it again and
        // is announced on the next tick.
        m_hasGoldChanged = false;
        GoldChangeInvoke();
    }
    if (m_hasPremiumChanged) {
        m_hasPremiumChanged = false;
        PremiumChangeInvoke();
    }
    // Restarts from the full interval, so time overrun in the last frame is not carried over.
    m_timer = m_updateTimer;
}

void ResourceManager::SetGold(bridgehold::Gold gold) {
    m_gold = gold;
    GoldChangeInvoke();
}

void ResourceManager::SetPremium(bridgehold::Premium premium) {
    m_premium = premium;
    PremiumChangeInvoke();
}

void ResourceManager::IncreaseGold(bridgehold::Gold amount, bool changeViewInstant) {
    m_gold = m_gold + amount;
    GoldChanged(changeViewInstant);
}

void ResourceManager::DecreaseGold(bridgehold::Gold amount, bool changeViewInstant) {
    m_gold = m_gold - amount;
    GoldChanged(changeViewInstant);
}

void ResourceManager::IncreasePremium(bridgehold::Premium amount, bool instant) {
    m_premium = m_premium + amount;
    PremiumChanged(instant);
}

void ResourceManager::DecreasePremium(bridgehold::Premium amount, bool instant) {
    // Unsigned subtraction wraps: taking 5 from 3 leaves 4294967294.
    m_premium = m_premium - amount;
    PremiumChanged(instant);
}

void ResourceManager::GoldChanged(bool instant) {
    if (instant) {
        // A flag raised by an earlier batched change stays up, so the next tick announces gold
        // once more.
        GoldChangeInvoke();
    } else {
        m_hasGoldChanged = true;
    }
}

void ResourceManager::PremiumChanged(bool instant) {
    if (instant) {
        PremiumChangeInvoke();
    } else {
        m_hasPremiumChanged = true;
    }
}

std::string ResourceManager::GetValue(bridgehold::Currency currency) const {
    switch (currency) {
    case bridgehold::Currency::Gold:
        return m_gold.GetGoldRoundedDown();
    case bridgehold::Currency::Premium:
        return m_premium.GetText();
    }
    // Reached only by a number cast to Currency that matches neither enumerator.
    throw ArgumentOutOfRangeException("Unknown currency " + std::to_string(static_cast<int>(currency)));
}

} // namespace bridgehold
