#pragma once
#include "engine/core/Event.h"
#include "src/foundation/currency/Currency.h"
#include "src/foundation/currency/Gold.h"
#include "src/foundation/currency/Premium.h"
#include "src/foundation/lifecycle/SceneSingleton.h"

#include <string>

namespace bridgehold {

// The wallet. Every change of money goes through it and is announced by OnResourceChange.
// Kill income arrives many times a second, so it takes the batched path: the balance changes at
// once but the notification waits for the next tick of m_updateTimer, gold before premium.
// Neither decrease checks the balance; callers compare before they spend.
class ResourceManager : public SceneSingleton<ResourceManager> {
public:
    explicit ResourceManager(float updateTimer = 1.0f) : m_updateTimer(updateTimer) {}

    engine::Event<bridgehold::Currency> OnResourceChange;

    bridgehold::Gold Gold() const { return m_gold; }
    void SetGold(bridgehold::Gold gold);
    bridgehold::Premium Premium() const { return m_premium; }
    void SetPremium(bridgehold::Premium premium);

    void IncreaseGold(bridgehold::Gold amount, bool changeViewInstant);
    void DecreaseGold(bridgehold::Gold amount, bool changeViewInstant);
    void IncreasePremium(bridgehold::Premium amount, bool instant);
    void DecreasePremium(bridgehold::Premium amount, bool instant);

    void GoldChangeInvoke() { OnResourceChange.Invoke(bridgehold::Currency::Gold); }
    void PremiumChangeInvoke() { OnResourceChange.Invoke(bridgehold::Currency::Premium); }

    // The wallet's text for a currency: gold rounded down (never more than the balance).
    std::string GetValue(bridgehold::Currency currency) const;

protected:
    void OnAwake() override;
    void Update() override;

private:
    void GoldChanged(bool instant);
    void PremiumChanged(bool instant);

    bridgehold::Gold m_gold;
    bridgehold::Premium m_premium;
    float m_updateTimer;
    bool m_hasGoldChanged = false;
    bool m_hasPremiumChanged = false;
    float m_timer = 0;
};

} // namespace bridgehold
