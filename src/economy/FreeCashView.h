#pragma once
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/economy/FreeCashSegment.h"

#include <optional>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace bridgehold {

class PremiumShopView;

// A strip of free rewards in the premium shop: the first segment is free, each further one asks
// for a rewarded video, and once all are taken the strip rests for its cooldown on the wall clock
// and then starts again.
class FreeCashView : public engine::Component {
public:
    enum class State { FreeCollect = 0, WatchAd = 1, Wait = 2 };

    static constexpr const char* WatchAddText = "WATCH AD";
    static constexpr const char* NoAdAvailableText = "No ad";
    static constexpr const char* CollectText = "COLLECT!";
    static constexpr float TimerStepSeconds = 1;

    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Text> m_buttonText;
    engine::Ref<engine::Image> m_doneBar;
    engine::Ref<engine::Image> m_nextPositionBar;
    engine::Ref<PremiumShopView> m_shop;
    std::vector<FreeCashSegment> m_segments;
    FreeCashType m_type = FreeCashType::FreeCash;

    // A saved strip, made sound: the step is kept within the segments, and a cooldown never ends
    // later than the strip's own cooldown from now. A strip saved as done with no cooldown is
    // given its last segment back, since when its cooldown would end is unknown.
    void LoadState(int segment, std::optional<engine::Application::WallClock> countdown);
    int CurrentSegment() const { return m_currentSegment; }
    std::optional<engine::Application::WallClock> Countdown() const { return m_countDown; }
    bool FreeCollectAvaliable() const { return m_state == State::FreeCollect; }
    bool WatchAdAvaliable() const { return m_state == State::WatchAd; }
    State CurrentState() const { return m_state; }
    int Minutes() const { return m_minutes; }
    // Ends a cooldown that has passed.
    void RestartIfCooldownOver();

    void ClickAction();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Task Initialize();
    engine::Task TimerWhileShown();
    void SetState();
    void IncreaseResources();
    void SwitchState();
    void UpdateView();
    void UpdateTimerView();
    void VideoEnded(bool rewarded);
    void StopListening();
    void ShopOpened();
    void ShopClosed();

    bool m_isReward = false;
    int m_currentSegment = 0;
    int m_minutes = 0;
    std::optional<engine::Application::WallClock> m_countDown;
    State m_state = State::FreeCollect;
    engine::Subscription m_rewardSubscription;
    engine::Subscription m_closeSubscription;
    engine::Subscription m_failSubscription;
};

} // namespace bridgehold
