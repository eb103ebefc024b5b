/*
 * Fills the offline-income screen and settles the income through one of three claims. Opening
 * starts a task that waits for the offline manager, writes the amounts, the time away and the
 * premium offer, follows changes of gold per second and then hands the ad button to the wait for a
 * video. A claim first cancels the subscriptions and ends by marking the income taken and closing
 * the screen through its manager. The video claim is split: ClaimWithAd sets the payout and shows
 * the ad, and AdEnded either settles it or fills the screen again.
 */
#include "src/economy/OfflineScreenView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/analytics/AnalyticsEvent.h"
#include "src/economy/OfflineManager.h"
#include "src/economy/OfflineScreenManagerUI.h"
#include "src/economy/OnlineIncomeManager.h"
#include "src/economy/VideoAdWrapper.h"
#include "src/economy/VideoButtonWait.h"
#include "src/effects/MoneyVisualsManager.h"
#include "src/foundation/content/ContentImportManager.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/foundation/currency/TimeFormatter.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/presentation/TextTyping.h"
#include "src/sound/SoundManager.h"

namespace bridgehold {
namespace {

// The callback holds the view by reference, so the subscription goes to the view's own Keep and
// must not outlast it. A button that is not set is passed over.
void Bind(const engine::Ref<engine::Button>& button, OfflineScreenView& view, void (OfflineScreenView::*claim)()) {
    if (engine::Button* target = button.Get()) {
        view.Keep(target->OnClick().Subscribe([&view, claim] { (view.*claim)(); }));
    }
}

void Type(const engine::Ref<engine::Text>& label, Gold amount) {
    if (engine::Text* text = label.Get()) {
        TypeText(*text, amount.GetText(), OfflineScreenView::TypingSeconds).SetEase(engine::Ease::InOutElastic);
    }
}

// Closing goes through the manager so that the active flag, the slide and the blur change
// together. The manager calls back into DisableScreen, which ends the opening task and the
// subscriptions of this view.
void CloseScreen() {
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    if (OfflineScreenManagerUI* screen = references != nullptr ? references->OfflineScreen() : nullptr) {
        screen->DestroyOfflineScreen();
    }
}

Gold IdleGold() {
    const OfflineManager* offline = OfflineManager::Instance();
    return offline != nullptr ? offline->GetGold() : Gold();
}

void MarkTaken() {
    if (OfflineManager* offline = OfflineManager::Instance()) {
        offline->MarkTaken();
    }
}

} // namespace

void OfflineScreenView::Start() {
    Bind(m_normalButton, *this, &OfflineScreenView::ClaimNormal);
    Bind(m_exitButton, *this, &OfflineScreenView::ClaimNormal);
    Bind(m_adButton, *this, &OfflineScreenView::ClaimWithAd);
    Bind(m_premiumButton, *this, &OfflineScreenView::ClaimWithPremium);
    LoadCost();
}

void OfflineScreenView::LoadCost() {
    // A cost equal to the default Premium() means not loaded yet. Start and the opening task both
    // call this, and whichever comes first reads the table; later calls keep the value.
    if (m_costOfReward == Premium()) {
        m_costOfReward = Premium(ContentImportManager::Instance().GetDataInt(CostTable, "OfflineX3", "Premium"));
    }
}

// A refill replaces the one before, which may still be waiting for a video.
void OfflineScreenView::EnableScreenAndUpdate() {
    StopAllTasks();
    StartTask(OpenOfflineScreen());
}

void OfflineScreenView::DisableScreen() {
    StopAllTasks();
    StopListening();
}

engine::Task OfflineScreenView::OpenOfflineScreen() {
    // The amounts and the time away are read from the offline manager, so nothing is written
    // before it is ready.
    co_await OfflineManager::WaitUntillInitialized();
    LoadCost();
    TypeAmounts();
    ShowTimeAway();
    if (engine::Text* price = m_premiumCostText.Get()) {
        price->SetText(m_costOfReward.GetText());
    }
    CheckPremium();
    // Every recalculation of gold per second types the amounts again, until a claim or
    // DisableScreen cancels the subscription.
    if (OnlineIncomeManager* income = OnlineIncomeManager::Instance()) {
        m_dpsSubscription = income->OnDpsCalculation.Subscribe([this] { TypeAmounts(); });
    }
    // This wait comes last because it can suspend the task for as long as no video is ready; the
    // other offers are already on screen by then.
    if (engine::Button* ad = m_adButton.Get(); ad != nullptr && m_adButtonText.Get() != nullptr) {
        co_await WaitForVideo(*ad, *m_adButtonText.Get(), WatchAdText);
    }
}

void OfflineScreenView::TypeAmounts() {
    // One reading serves all three labels, so they agree with each other: 500 gold shows as 500,
    // 1000 and 1500.
    const Gold gold = IdleGold();
    Type(m_singleIncomeText, gold);
    Type(m_doubleIncomeText, gold * 2.0);
    Type(m_tripleIncomeText, gold * 3.0);
}

void OfflineScreenView::ShowTimeAway() {
    const OfflineManager* offline = OfflineManager::Instance();
    engine::Text* label = m_timeAwayText.Get();
    if (offline == nullptr || label == nullptr) {
        return;
    }
    const std::chrono::duration<double> cap(offline->MaxIdleTimeInSeconds());
    std::string text = "Away for " + TimeFormatter::GetDurrationDaysAndTimeShort(offline->GetTime());
    // The paid part is added only when the absence is longer than the cap. With a cap of 7200
    // seconds, 10800 seconds away shows both times, while 7200 or less shows just the time away.
    if (offline->GetTime() > cap) {
        text += ", " + TimeFormatter::GetDurrationDaysAndTimeShort(cap) + " paid";
    }
    label->SetText(std::move(text));
}

void OfflineScreenView::CheckPremium() {
    const ResourceManager* wallet = ResourceManager::Instance();
    // A balance equal to the cost is enough: 50 premium pays a cost of 50. A missing wallet counts
    // as unable to pay. The result is a snapshot taken as the screen fills, which is why
    // ClaimWithPremium compares again.
    const bool affordable = wallet != nullptr && wallet->Premium() >= m_costOfReward;
    if (engine::Button* button = m_premiumButton.Get()) {
        button->SetInteractable(affordable);
    }
    if (engine::Text* label = m_premiumButtonText.Get()) {
        label->SetText(affordable ? ClaimText : NotEnoughPremiumText);
    }
}

// The exit button is bound here as well, so leaving the screen takes the single income instead of
// leaving it owed.
void OfflineScreenView::ClaimNormal() {
    StopListening();
    if (ResourceManager* wallet = ResourceManager::Instance()) {
        wallet->IncreaseGold(IdleGold(), true);
    }
    // Both readings of the idle gold come before MarkTaken, while the income is still owed, so the
    // payment and the shower are worked out from the same state.
    ShowReward(IdleGold());
    MarkTaken();
    CloseScreen();
    PlaySound(Sound::UIBuyUpgrade);
    Analytics::CreateEvent("Offline_used_normal", 0).Send();
}

void OfflineScreenView::ClaimWithAd() {
    VideoAdWrapper* ads = VideoAdWrapper::Instance();
    if (ads == nullptr) {
        return;
    }
    // Besides freezing the amounts, this drops the ad subscriptions of an earlier attempt, so one
    // video is not answered by two sets of callbacks.
    StopListening();
    if (engine::Button* ad = m_adButton.Get()) {
        ad->SetInteractable(false);
    }
    // The reward event only raises this flag, and the close event reads it: a reward followed by a
    // close settles the claim, a close alone does not. It is reset here so that a reward from an
    // earlier video cannot count for this one.
    m_adRewarded = false;
    m_adRewardSubscription = ads->OnRewardedVideoReward.Subscribe([this] { m_adRewarded = true; });
    m_adCloseSubscription = ads->OnRewardedVideoClose.Subscribe([this] { AdEnded(m_adRewarded); });
    m_adFailSubscription = ads->OnRewardedVideoShowFailed.Subscribe([this] { AdEnded(false); });
    // The payout and the three subscriptions must be in place before ShowAd, so that an event
    // raised during that call is already heard. For 500 idle gold the wrapper is given 1000.
    ads->SetPayout(IdleGold() * 2.0);
    PlaySound(Sound::UIBuyUpgrade);
    Analytics::CreateEvent("Ad_placement_offline", 0).Send();
    ads->ShowAd();
}

// The wrapper has paid a watched video already. Anything else leaves the income owed and the
// screen up with its offers checked again.
void OfflineScreenView::AdEnded(bool rewarded) {
    // The first ending wins: with the subscriptions cancelled, a second event for the same video
    // cannot settle or refill again.
    StopListening();
    if (rewarded) {
        MarkTaken();
        CloseScreen();
        return;
    }
    // The refill also restores what ClaimWithAd took away: the updates of the amounts and the wait
    // that looks after the ad button.
    EnableScreenAndUpdate();
}

void OfflineScreenView::ClaimWithPremium() {
    ResourceManager* wallet = ResourceManager::Instance();
    // Premium may have been spent since the button was last checked, so the balance is compared
    // again before anything is cancelled or paid. A refusal leaves the screen and its updates as
    // they were.
    if (wallet == nullptr || wallet->Premium() < m_costOfReward) {
        PlaySound(Sound::Error);
        return;
    }
    StopListening();
    wallet->DecreasePremium(m_costOfReward, true);
    // The triple is worked out at the moment of the claim, before MarkTaken: 500 idle gold pays
    // 1500.
    wallet->IncreaseGold(IdleGold() * 3.0, true);
    ShowReward(IdleGold() * 3.0);
    MarkTaken();
    CloseScreen();
    Analytics::CreateEvent("Offline_used_premium", 0).Send();
    PlaySound(Sound::UIBuyUpgrade);
}

void OfflineScreenView::ShowReward(Gold gold) {
    if (MoneyVisualsManager* money = MoneyVisualsManager::Instance()) {
        money->SpawnRewardInCenter(gold, Premium());
    }
}

// A normal or premium claim gets here without any ad subscription made, so Cancel has to accept an
// empty one.
void OfflineScreenView::StopListening() {
    m_dpsSubscription.Cancel();
    m_adRewardSubscription.Cancel();
    m_adCloseSubscription.Cancel();
    m_adFailSubscription.Cancel();
}

} // namespace bridgehold
