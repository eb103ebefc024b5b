#pragma once
#include "src/drone/QuickTimeEventScreenBase.h"
#include "src/foundation/currency/Gold.h"

namespace bridgehold {

// The drone's gold screen: take the gold as it is, or watch a video for more.
class QuickTimeEventGoldView : public QuickTimeEventScreenBase {
public:
    engine::Ref<engine::Button> m_collectButton;
    engine::Ref<engine::Text> m_rewardText;
    engine::Ref<engine::Text> m_multipliedRewardText;

    void Show(Gold regularReward, Gold adReward);
    Gold RegularReward() const { return m_regularReward; }
    Gold AdReward() const { return m_adReward; }

protected:
    void Awake() override;

private:
    void Collect();
    void WatchAd();

    Gold m_regularReward;
    Gold m_adReward;
};

} // namespace bridgehold
