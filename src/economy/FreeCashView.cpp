/*
 * Runs the strip as a state machine over two values, the current step and the optional end of the
 * cooldown. SetState derives m_state from them and UpdateView paints it, so a change to either
 * value needs both calls, in that order. A click pays the current segment, at once or after a
 * video, and SwitchState then steps on and starts the cooldown after the last one. A timer task
 * that lives only while the shop is open counts the cooldown down and restarts the strip.
 */
#include "src/economy/FreeCashView.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/economy/OnlineIncomeManager.h"
#include "src/economy/PremiumShopView.h"
#include "src/economy/VideoAdWrapper.h"
#include "src/economy/VideoButtonWait.h"
#include "src/foundation/content/ContentImportManager.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/foundation/currency/TimeFormatter.h"
#include "src/outreach/NotificationManager.h"
#include "src/presentation/GlobalReferenceManager.h"

#include <algorithm>
#include <chrono>

namespace bridgehold {
namespace {

using WallClock = engine::Application::WallClock;

std::chrono::seconds MinutesOf(int minutes) { return std::chrono::minutes(minutes); }

} // namespace

void FreeCashView::Awake() {
    // This is the length of the strip's cooldown; the minutes in a cash segment's own row measure
    // its gold instead.
    m_minutes = ContentImportManager::Instance().GetDataInt(FreeCashSegment::TableName, NameOf(m_type), "Minutes");
    for (std::size_t i = 0; i < m_segments.size(); ++i) {
        m_segments[i].LoadData(m_type, static_cast<int>(i));
    }
}

void FreeCashView::Start() { StartTask(Initialize()); }

engine::Task FreeCashView::Initialize() {
    if (m_type == FreeCashType::FreeCash) {
        // Only cash segments depend on the gold per second, so a premium strip does not wait for
        // it.
        co_await OnlineIncomeManager::WaitUntillInitialized();
    }
    co_await GlobalReferenceManager::WaitUntillInitialized();
    if (PremiumShopView* shop = m_shop.Get()) {
        // Subscribed after the last await, so the StopAllTasks in ShopOpened and ShopClosed cannot
        // cut this task short.
        Keep(shop->OnPremiumShopOpen.Subscribe([this] { ShopOpened(); }));
        Keep(shop->OnPremiumShopClose.Subscribe([this] { ShopClosed(); }));
    }
    if (engine::Button* button = m_button.Get()) {
        Keep(button->OnClick().Subscribe([this] { ClickAction(); }));
    }
    SetState();
    UpdateView();
}

void FreeCashView::LoadState(int segment, std::optional<WallClock> countdown) {
    const int segments = static_cast<int>(m_segments.size());
    // Relies on m_minutes from Awake; while that is still 0, any cooldown ending in the future
    // would be cut to now.
    const WallClock latestEnd = engine::Application::Now() + MinutesOf(m_minutes);
    if (countdown && *countdown > latestEnd) {
        engine::Log::Warning(std::string("FreeCashView - the saved cooldown of ") + NameOf(m_type) +
                             " ends later than its own length from now; it ends then");
        countdown = latestEnd;
    }
    // A step equal to the segment count means all are taken, which is valid only with a cooldown.
    // With 3 segments, a saved step 3 stays 3 with a cooldown and becomes 2 without one.
    const int highest = countdown ? segments : segments - 1;
    if (segment < 0 || segment > highest) {
        engine::Log::Warning(std::string("FreeCashView - saved step ") + std::to_string(segment) + " of " +
                             NameOf(m_type) + " is outside its segments; it is kept within them");
    }
    // For an empty strip without a cooldown highest is -1; raising it to 0 keeps the bounds of
    // clamp in order.
    m_currentSegment = std::clamp(segment, 0, std::max(highest, 0));
    m_countDown = countdown;
    SetState();
    UpdateView();
}

void FreeCashView::SetState() {
    const int segments = static_cast<int>(m_segments.size());
    // A cooldown outranks the step, so the strip rests even if the saved step is below the segment
    // count.
    if (m_countDown) {
        m_state = State::Wait;
    } else if (m_currentSegment <= 0) {
        m_state = State::FreeCollect;
    } else if (m_currentSegment < segments) {
        m_state = State::WatchAd;
    } else {
        m_state = State::Wait;
    }
}

void FreeCashView::ClickAction() {
    if (m_countDown || m_currentSegment >= static_cast<int>(m_segments.size())) {
        return;
    }
    // Blocks a second tap while this one is handled; UpdateView sets the button again afterwards.
    if (engine::Button* button = m_button.Get()) {
        button->SetInteractable(false);
    }
    if (m_state == State::FreeCollect) {
        IncreaseResources();
        SwitchState();
        return;
    }
    VideoAdWrapper* ads = VideoAdWrapper::Instance();
    if (ads == nullptr) {
        UpdateView();
        return;
    }
    // The strip pays itself, so it must hear how this video ends, and only this one.
    StopListening();
    m_isReward = false;
    // The reward event only leaves a mark and the close event pays, so the reward must be reported
    // before the close. A video closed without it pays nothing.
    m_rewardSubscription = ads->OnRewardedVideoReward.Subscribe([this] { m_isReward = true; });
    m_closeSubscription = ads->OnRewardedVideoClose.Subscribe([this] { VideoEnded(m_isReward); });
    m_failSubscription = ads->OnRewardedVideoShowFailed.Subscribe([this] { VideoEnded(false); });
    ads->ShowAd();
}

// A video not watched leaves the strip where it was, its button working again.
void FreeCashView::VideoEnded(bool rewarded) {
    // Cancelled before anything is paid, so a later video started elsewhere cannot pay this strip.
    StopListening();
    m_isReward = false;
    if (rewarded) {
        IncreaseResources();
        SwitchState();
    } else {
        UpdateView();
    }
}

void FreeCashView::StopListening() {
    m_rewardSubscription.Cancel();
    m_closeSubscription.Cancel();
    m_failSubscription.Cancel();
}

void FreeCashView::IncreaseResources() {
    ResourceManager* wallet = ResourceManager::Instance();
    // Reads the step just earned, so it must run before SwitchState moves on; at() throws if the
    // step is past the last segment.
    const FreeCashSegment& segment = m_segments.at(static_cast<std::size_t>(m_currentSegment));
    PremiumShopView* shop = m_shop.Get();
    if (segment.IsPremium()) {
        const Premium premium = segment.PremiumIncome();
        if (wallet != nullptr) {
            wallet->IncreasePremium(premium, true);
        }
        if (shop != nullptr) {
            shop->Animation().AddPremium(premium);
        }
    } else {
        const Gold gold = segment.GoldIncome();
        if (wallet != nullptr) {
            wallet->IncreaseGold(gold, true);
        }
        if (shop != nullptr) {
            shop->Animation().AddGold(gold);
        }
    }
}

void FreeCashView::SwitchState() {
    ++m_currentSegment;
    // With 3 segments, taking step 2 makes the step 3, which gives Wait although no cooldown is
    // set yet; the block below then sets it.
    SetState();
    if (m_state == State::Wait) {
        const bool premium = m_type == FreeCashType::FreePremium;
        NotificationManager::Instance().AddNotification(
            premium ? "Free Premium!" : "Free Cash!",
            premium ? "Your premium reward is ready to colect" : "Your free cash reward is ready to colect", m_minutes,
            premium ? NotificationManager::FreePremiumId : NotificationManager::FreeCashId);
        m_countDown = engine::Application::Now() + MinutesOf(m_minutes);
    }
    UpdateView();
}

void FreeCashView::RestartIfCooldownOver() {
    // A cooldown ending exactly now counts as over.
    if (!m_countDown || engine::Application::Now() < *m_countDown) {
        return;
    }
    m_currentSegment = 0;
    m_countDown.reset();
    SetState();
    UpdateView();
}

void FreeCashView::UpdateView() {
    const float segments = static_cast<float>(std::max<std::size_t>(m_segments.size(), 1));
    for (const FreeCashSegment& segment : m_segments) {
        segment.UpdateView();
    }
    engine::Button* button = m_button.Get();
    engine::Text* label = m_buttonText.Get();
    if (button != nullptr) {
        // Ends the wait for a video from an earlier refresh before the state decides whether a new
        // one is needed.
        button->StopAllTasks();
    }
    if (m_state == State::Wait) {
        if (button != nullptr) {
            button->SetInteractable(false);
        }
        UpdateTimerView();
        return;
    }
    if (label != nullptr) {
        label->SetText(m_state == State::WatchAd ? WatchAddText : CollectText);
    }
    if (engine::Image* done = m_doneBar.Get()) {
        // With 4 segments at step 1 the done bar fills to 0.25 and the next bar to 0.5, marking
        // the segment on offer.
        done->SetFillAmount(static_cast<float>(m_currentSegment) / segments);
    }
    if (engine::Image* next = m_nextPositionBar.Get()) {
        next->SetFillAmount(static_cast<float>(m_currentSegment + 1) / segments);
    }
    if (button == nullptr) {
        return;
    }
    if (m_state != State::WatchAd) {
        button->SetInteractable(true);
    } else if (label != nullptr) {
        // The wait runs on the button, so a later refresh replaces it.
        button->StartTask(WaitForVideo(*button, *label, WatchAddText));
    }
}

void FreeCashView::UpdateTimerView() {
    // RestartIfCooldownOver may have just cleared the cooldown; returning here leaves the new
    // button text and bars alone.
    if (!m_countDown) {
        return;
    }
    const std::chrono::duration<double> remaining =
        std::max<std::chrono::duration<double>>(*m_countDown - engine::Application::Now(), std::chrono::seconds(0));
    if (engine::Image* done = m_doneBar.Get()) {
        // The bar drains as time passes: 30 minutes left of 120 is 1800 / 7200 = 0.25. A length of
        // 0 counts as one minute to avoid dividing by zero.
        done->SetFillAmount(static_cast<float>(remaining.count() / (std::max(m_minutes, 1) * 60.0)));
    }
    if (engine::Image* next = m_nextPositionBar.Get()) {
        next->SetFillAmount(0);
    }
    if (engine::Text* label = m_buttonText.Get()) {
        label->SetText(TimeFormatter::GetDurrationDaysAndTimeShort(remaining));
    }
}

void FreeCashView::ShopOpened() {
    // Stops a timer still running from an earlier opening, so only one ticks.
    StopAllTasks();
    StartTask(TimerWhileShown());
    UpdateView();
}

// No timers run while the panel is closed.
void FreeCashView::ShopClosed() {
    StopAllTasks();
    if (engine::Button* button = m_button.Get()) {
        button->StopAllTasks();
    }
}

engine::Task FreeCashView::TimerWhileShown() {
    while (true) {
        // Checked on each pass, so a cooldown that begins while the shop is open is picked up
        // without restarting the task.
        if (m_countDown) {
            RestartIfCooldownOver();
            UpdateTimerView();
        }
        co_await engine::WaitForSeconds(TimerStepSeconds);
    }
}

} // namespace bridgehold
