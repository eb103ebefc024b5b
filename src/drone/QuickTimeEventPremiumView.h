#pragma once
#include "src/drone/QuickTimeEventScreenBase.h"
#include "src/foundation/currency/Gold.h"
#include "src/foundation/currency/Premium.h"

#include <string>

namespace engine {
class Image;
}

namespace bridgehold {

// The drone's video offer: premium, or a large amount of gold, for watching a video. Closed
// without one, the next drone offers it again.
class QuickTimeEventPremiumView : public QuickTimeEventScreenBase {
public:
    static constexpr const char* TokensInfo = "WATCH AD TO GET FREE TOKENS";
    static constexpr const char* CashInfo = "WATCH AD TO GET FREE CASH";

    engine::Ref<engine::Button> m_closeButton;
    engine::Ref<engine::Text> m_rewardText;
    engine::Ref<engine::Text> m_infoText;
    engine::Ref<engine::Image> m_rewardImage;
    std::string m_goldSprite;
    std::string m_premiumSprite;

    // The reward is the premium when there is any, otherwise the gold.
    void Show(Gold gold, Premium premium);
    bool OffersPremium() const { return m_premium.Value() > 0; }
    Gold GoldReward() const { return m_gold; }
    Premium PremiumReward() const { return m_premium; }

protected:
    void Awake() override;

private:
    void WatchAd();
    void Close();

    Gold m_gold;
    Premium m_premium;
};

} // namespace bridgehold
