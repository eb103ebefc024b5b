#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/foundation/currency/Gold.h"
#include "src/foundation/currency/Premium.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace bridgehold {

// The three ways to take the offline income: as it is, doubled for a video, tripled for premium.
// The amounts follow the gold per second while the screen shows and are worked out anew at the
// moment of a claim. A doubled claim whose video is not watched pays nothing and leaves the
// screen up, so the income can still be taken another way.
class OfflineScreenView : public engine::Component {
public:
    static constexpr const char* CostTable = "PremiumCosts";
    static constexpr const char* ClaimText = "CLAIM";
    static constexpr const char* NotEnoughPremiumText = "NOT ENOUGH PREMIUM";
    static constexpr const char* WatchAdText = "Watch Ad";
    static constexpr float TypingSeconds = 1;

    engine::Ref<engine::Text> m_singleIncomeText;
    engine::Ref<engine::Text> m_doubleIncomeText;
    engine::Ref<engine::Text> m_tripleIncomeText;
    engine::Ref<engine::Text> m_premiumCostText;
    engine::Ref<engine::Text> m_premiumButtonText;
    engine::Ref<engine::Text> m_adButtonText;
    // How long the player was away, and the most that is paid.
    engine::Ref<engine::Text> m_timeAwayText;
    engine::Ref<engine::Button> m_normalButton;
    engine::Ref<engine::Button> m_adButton;
    engine::Ref<engine::Button> m_premiumButton;
    engine::Ref<engine::Button> m_exitButton;

    void EnableScreenAndUpdate();
    void DisableScreen();
    Premium CostOfReward() const { return m_costOfReward; }

protected:
    void Start() override;

private:
    engine::Task OpenOfflineScreen();
    void LoadCost();
    void TypeAmounts();
    void ShowTimeAway();
    void CheckPremium();
    void ClaimNormal();
    void ClaimWithAd();
    void ClaimWithPremium();
    // The video of a doubled claim has ended, watched or not.
    void AdEnded(bool rewarded);
    // The claimed gold showers into the counter.
    static void ShowReward(Gold gold);
    void StopListening();

    Premium m_costOfReward;
    bool m_adRewarded = false;
    engine::Subscription m_dpsSubscription;
    engine::Subscription m_adRewardSubscription;
    engine::Subscription m_adCloseSubscription;
    engine::Subscription m_adFailSubscription;
};

} // namespace bridgehold
