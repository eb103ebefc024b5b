/*
 * Relays the rewarded-video service's callbacks as game events and pays the stored payout into the
 * wallet. OnAwake subscribes to the service; ShowAd then leads either to ShowFailed or through
 * Opened to Closed. Rewarded only raises m_isReward, and Closed pays by that flag, so a reward has
 * to be reported before the close to be paid.
 */
#include "src/economy/VideoAdWrapper.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/services/IRewardedVideoService.h"
#include "engine/services/Services.h"
#include "src/effects/MoneyVisualsManager.h"
#include "src/foundation/currency/ICurrency.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/foundation/services/GameServices.h"

namespace bridgehold {
namespace {

engine::IRewardedVideoService* Service() {
    engine::Services* services = GameServices();
    return services != nullptr ? services->rewardedVideo.get() : nullptr;
}

std::string Placement() {
    const engine::Services* services = GameServices();
    return services != nullptr ? services->settings.adUnit : std::string();
}

} // namespace

void VideoAdWrapper::OnAwake() {
    // The app's pause reaches the service even when no video is asked for: a real one holds its
    // loading and its playing while the game is away.
    Keep(engine::Application::OnPauseChanged().Subscribe([](bool paused) {
        if (engine::IRewardedVideoService* service = Service()) {
            service->SetPaused(paused);
        }
    }));
    // Without a service the wrapper still answers: ShowAd goes straight to ShowFailed.
    engine::IRewardedVideoService* service = Service();
    if (service == nullptr) {
        return;
    }
    Keep(service->OnOpened().Subscribe([this] { Opened(); }));
    Keep(service->OnShowFailed().Subscribe([this](const std::string& description) { ShowFailed(description); }));
    Keep(service->OnRewarded().Subscribe([this](const std::string&) { Rewarded(); }));
    Keep(service->OnClosed().Subscribe([this] { Closed(); }));
    Keep(service->OnAvailabilityChanged().Subscribe([this](bool ready) { OnVideoAvaliabilityChange.Invoke(ready); }));
}

bool VideoAdWrapper::IsAdReady() const {
    const engine::IRewardedVideoService* service = Service();
    return service != nullptr && service->IsReady();
}

void VideoAdWrapper::ShowAd() {
    engine::IRewardedVideoService* service = Service();
    if (service == nullptr || !service->IsReady()) {
        // Takes the same path as a failure from the service, so the payout is cleared and
        // listeners have been called before ShowAd returns.
        ShowFailed("no video is ready");
        return;
    }
    // The cover goes up before the service is asked: if the service answers from inside Show, the
    // handler takes it down again, while a cover raised afterwards would stay.
    ShowCover(true);
    service->Show(Placement());
}

void VideoAdWrapper::SetPayout(Gold gold, Premium premium) {
    m_goldReward = gold;
    m_premiumReward = premium;
}

void VideoAdWrapper::SetPayout(const ICurrency& reward) {
    // The casts rely on Currency() matching the object's real type: whatever is not Premium is
    // read as Gold.
    if (reward.Currency() == Currency::Premium) {
        SetPayout(Gold(), static_cast<const Premium&>(reward));
    } else {
        SetPayout(static_cast<const Gold&>(reward), Premium());
    }
}

void VideoAdWrapper::Opened() {
    ShowCover(false);
    // Each video starts unrewarded, so a flag left from an earlier one cannot pay for this one.
    m_isReward = false;
    OnRewardedVideoShow.Invoke();
}

// A video that never showed never closes, so its payout would wait for the next video and be
// paid for that one.
void VideoAdWrapper::ShowFailed(const std::string& description) {
    engine::Log::Warning("VideoAdWrapper - video not shown: " + description);
    ShowCover(false);
    m_isReward = false;
    ClearPayout();
    OnRewardedVideoShowFailed.Invoke();
}

void VideoAdWrapper::Rewarded() {
    m_isReward = true;
    // Listeners hear of the reward before the wallet changes; the money is added in Closed.
    OnRewardedVideoReward.Invoke();
}

void VideoAdWrapper::Closed() {
    // With no wallet or no reward the payout is dropped, yet the close event still goes out.
    if (ResourceManager* wallet = ResourceManager::Instance(); wallet != nullptr && m_isReward) {
        MoneyVisualsManager* money = MoneyVisualsManager::Instance();
        if (m_goldReward > Gold()) {
            wallet->IncreaseGold(m_goldReward, true);
            if (money != nullptr) {
                money->SpawnRewardInCenter(m_goldReward, Premium());
            }
        }
        if (m_premiumReward > Premium()) {
            wallet->IncreasePremium(m_premiumReward, true);
            if (money != nullptr) {
                money->SpawnRewardInCenter(Gold(), m_premiumReward);
            }
        }
    }
    // Cleared before the close event, so a listener that sets the next payout in its handler keeps
    // it. By then GoldReward and PremiumReward no longer tell what was paid.
    ClearPayout();
    m_isReward = false;
    m_lastAdCloseTime = engine::Application::Now();
    ShowCover(false);
    OnRewardedVideoClose.Invoke();
}

void VideoAdWrapper::ClearPayout() { SetPayout(Gold(), Premium()); }

void VideoAdWrapper::ShowCover(bool shown) const {
    if (engine::SceneObject* cover = m_background.Get()) {
        cover->SetActive(shown);
    }
}

} // namespace bridgehold
