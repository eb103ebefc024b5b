/*
 * Shows one offer, premium or gold, and hands it to the video ad as its payout when the player
 * chooses to watch. Show stores both amounts first, and the text, sprite and payout all follow
 * from OffersPremium, so what is shown and what is paid agree.
 */
#include "src/drone/QuickTimeEventPremiumView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/analytics/AnalyticsEvent.h"
#include "src/economy/VideoAdWrapper.h"
#include "src/sound/SoundManager.h"

namespace bridgehold {

void QuickTimeEventPremiumView::Awake() {
    OnClick(m_watchAdButton, [this] { WatchAd(); });
    OnClick(m_closeButton, [this] { Close(); });
}

void QuickTimeEventPremiumView::Show(Gold gold, Premium premium) {
    m_gold = gold;
    // Must be set before the lines below, as OffersPremium reads it. With gold 5000 and premium 3
    // the screen offers 3 premium; with premium 0 it offers the 5000 gold.
    m_premium = premium;
    if (engine::Text* info = m_infoText.Get()) {
        info->SetText(OffersPremium() ? TokensInfo : CashInfo);
    }
    if (engine::Image* image = m_rewardImage.Get()) {
        image->SetSprite(OffersPremium() ? m_premiumSprite : m_goldSprite);
    }
    if (engine::Text* text = m_rewardText.Get()) {
        text->SetText(OffersPremium() ? premium.GetText() : gold.GetText());
    }
    ShowVideoButton();
    PlaySound(Sound::QTEWindow);
}

void QuickTimeEventPremiumView::WatchAd() {
    if (VideoAdWrapper* ads = VideoAdWrapper::Instance()) {
        // The payout is set before the ad starts. Gold is zeroed when premium is offered, so the
        // player never gets both.
        ads->SetPayout(OffersPremium() ? Gold::Zero : m_gold, m_premium);
        ads->ShowAd();
    }
    Analytics::CreateEvent("Ad_placement_qte_premium", 0).Send();
    HideQTEScreen(true);
}

void QuickTimeEventPremiumView::Close() {
    Analytics::CreateEvent("QTE_used_closed_premium", 0).Send();
    HideQTEScreen(false);
}

} // namespace bridgehold
