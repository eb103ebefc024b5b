#pragma once
#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/foundation/currency/Gold.h"
#include "src/foundation/currency/Premium.h"
#include "src/foundation/lifecycle/SceneSingleton.h"

#include <string>

namespace engine {
class IRewardedVideoService;
}

namespace bridgehold {

class ICurrency;

// The game's one door to rewarded videos. Offers set the payout and call ShowAd; the payout is
// paid only when the service reports the video as watched, and belongs to that one video: it
// goes when the video closes or fails to show. Every outcome comes out as an event, the close
// after any payout, so an offer that pays itself listens to the reward and the close.
class VideoAdWrapper : public SceneSingleton<VideoAdWrapper> {
public:
    engine::Event<> OnRewardedVideoShow;
    engine::Event<> OnRewardedVideoShowFailed;
    engine::Event<> OnRewardedVideoClose;
    engine::Event<> OnRewardedVideoReward;
    engine::Event<bool> OnVideoAvaliabilityChange;

    // Covers the screen from the request until the video opens or fails, so nothing is tapped
    // in between.
    engine::Ref<engine::SceneObject> m_background;

    bool IsAdReady() const;
    // With no video ready the request fails at once: a service asked anyway might never answer,
    // and the cover would stay.
    void ShowAd();
    void SetPayout(Gold gold, Premium premium);
    // Of the reward's kind only; the other amount is cleared.
    void SetPayout(const ICurrency& reward);
    // When the last video closed; long ago before any did.
    engine::Application::WallClock LastAdTime() const { return m_lastAdCloseTime; }

    Gold GoldReward() const { return m_goldReward; }
    Premium PremiumReward() const { return m_premiumReward; }

protected:
    void OnAwake() override;

private:
    void Opened();
    void ShowFailed(const std::string& description);
    void Rewarded();
    void Closed();
    void ShowCover(bool shown) const;
    void ClearPayout();

    bool m_isReward = false;
    Gold m_goldReward;
    Premium m_premiumReward;
    engine::Application::WallClock m_lastAdCloseTime{};
};

} // namespace bridgehold
