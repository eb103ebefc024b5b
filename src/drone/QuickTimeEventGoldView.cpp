/*
 * Offers two amounts of gold and carries out the player's choice between them. Show must run
 * before a button is pressed, since it stores the amounts that Collect and WatchAd later use. Both
 * choices end by hiding the screen.
 */
#include "src/drone/QuickTimeEventGoldView.h"

#include "engine/ui/Text.h"
#include "src/analytics/AnalyticsEvent.h"
#include "src/economy/VideoAdWrapper.h"
#include "src/sound/SoundManager.h"
#include "src/effects/MoneyVisualsManager.h"
#include "src/foundation/currency/ResourceManager.h"

namespace bridgehold {

void QuickTimeEventGoldView::Awake() {
    OnClick(m_collectButton, [this] { Collect(); });
    OnClick(m_watchAdButton, [this] { WatchAd(); });
}

void QuickTimeEventGoldView::Show(Gold regularReward, Gold adReward) {
    m_regularReward = regularReward;
    m_adReward = adReward;
    if (engine::Text* text = m_rewardText.Get()) {
        text->SetText(regularReward.GetText());
    }
    if (engine::Text* text = m_multipliedRewardText.Get()) {
        text->SetText(adReward.GetText());
    }
    ShowVideoButton();
    PlaySound(Sound::QTEWindow);
}

void QuickTimeEventGoldView::Collect() {
    if (ResourceManager* wallet = ResourceManager::Instance()) {
        // The plain amount is credited at once; the visuals below get the same amount with an
        // empty Premium, as this reward is gold alone.
        wallet->IncreaseGold(m_regularReward, true);
    }
    Analytics::CreateEvent("QTE_used_normal_gold", 0).Send();
    if (MoneyVisualsManager* money = MoneyVisualsManager::Instance()) {
        money->SpawnRewardInCenter(m_regularReward, Premium());
    }
    HideQTEScreen(true);
}

void QuickTimeEventGoldView::WatchAd() {
    if (VideoAdWrapper* ads = VideoAdWrapper::Instance()) {
        // Nothing is credited here: the ad amount is handed to the ad wrapper, before ShowAd, so
        // that the payout is in place when the video starts.
        ads->SetPayout(m_adReward, Premium());
        ads->ShowAd();
    }
    Analytics::CreateEvent("Ad_placement_qte_normal", 0).Send();
    HideQTEScreen(true);
}

} // namespace bridgehold
