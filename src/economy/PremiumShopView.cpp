/*
 * Opens and closes the premium shop panel, either as a window of its own or, in special mode, for
 * a gold offer over the tower shop. The active flag and the open and close events change at once,
 * without waiting for the slide. Switching the object off, showing the buffered rewards and
 * restoring the backdrop wait until the closing slide ends. The special flag, set on opening,
 * decides whether closing gives the bars and the backdrop back.
 */
#include "src/economy/PremiumShopView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "src/analytics/AnalyticsEvent.h"
#include "src/economy/GoldOfferSignal.h"
#include "src/economy/PremiumShopManager.h"
#include "src/foundation/flow/GameFlow.h"
#include "src/economy/WindowShell.h"
#include "src/presentation/BounceNotification.h"

namespace bridgehold {

void PremiumShopView::Start() {
    if (engine::Button* open = m_openButton.Get()) {
        Keep(open->OnClick().Subscribe([this] { PremiumShopActivator(); }));
    }
    if (engine::Button* close = m_closeButton.Get()) {
        Keep(close->OnClick().Subscribe([this] { PremiumShopDeactivator(); }));
    }
    StartTask(Initialize());
}

engine::Task PremiumShopView::Initialize() {
    // The strips have to hold their loaded state before they are asked about rewards, and the
    // manager is used below without a null check. Subscribing to the gold offer after the waits
    // also keeps an offer from opening the shop before the game has loaded.
    co_await engine::WaitUntil(GameFlow::HasLoadedGame);
    co_await PremiumShopManager::WaitUntillInitialized();
    Keep(GoldOfferSignal::OfThisGame().OnGoldOfferDue.Subscribe([this] { PremiumShopActivateCash(); }));
    const PremiumShopManager* manager = PremiumShopManager::Instance();
    if (BounceNotification* notification = m_notification.Get();
        notification != nullptr && (manager->AnyFreeCollectIsAvaliable() || manager->AnyWatchAdIsAvaliable())) {
        notification->StartBouncing();
    }
}

float PremiumShopView::Width() const {
    const engine::RectTransform* panel = m_panel.Get();
    return panel != nullptr ? panel->Rect().Size().x : 0;
}

void PremiumShopView::PremiumShopActivator() { Open(false); }

void PremiumShopView::PremiumShopActivateCash() { Open(true); }

// The gold packs sit at the foot of the panel, on screen as soon as it opens.
void PremiumShopView::Open(bool special) {
    // A shop that is already open keeps its mode: a gold offer falling due during a normal visit
    // does not turn it special.
    if (m_isPremiumShopActive) {
        return;
    }
    if (engine::SceneObject* shop = m_premiumShopObject.Get()) {
        shop->SetActive(true);
    }
    WindowShell::ClearForWindow();
    if (engine::RectTransform* panel = m_panel.Get()) {
        // The active flag drops before the closing slide ends, so that slide may still be running
        // when the shop is opened again. It has to stop before the panel is sent the other way.
        m_tween.Kill();
        m_tween = engine::TweenAnchoredPosition(*panel, {0, 0}, WindowShell::OpenSeconds)
                      .SetEase(engine::Ease::InOutElastic)
                      .SetDelay(WindowShell::OpenDelaySeconds);
    }
    // Both flags are set before OnPremiumShopOpen is raised, so its listeners find the shop open
    // and in the right mode.
    m_isPremiumShopActive = true;
    m_isPremiumSpecialActive = special;
    StopBounceUnlessFreeCollect();
    if (!special) {
        Analytics::CreateEvent("premium_shop_open", 0).Send();
    }
    OnPremiumShopOpen.Invoke();
}

void PremiumShopView::PremiumShopDeactivator() {
    if (!m_isPremiumShopActive) {
        return;
    }
    // Copied because hide clears the member, and without a panel hide runs before the bars are
    // dealt with below. Reading the member there would take a special shop for a normal one.
    const bool special = m_isPremiumSpecialActive;
    // The slide can outlive this view, so the callback checks a Ref before it touches any member.
    const engine::Ref<PremiumShopView> self = engine::RefTo(*this);
    auto hide = [self, special] {
        PremiumShopView* view = self.Get();
        if (view == nullptr) {
            return;
        }
        if (engine::SceneObject* shop = view->m_premiumShopObject.Get()) {
            shop->SetActive(false);
        }
        view->m_animation.InvokeBuffer();
        // Over the tower shop, the screen around belongs to the tower shop.
        if (!special) {
            WindowShell::RestoreBackdrop();
        }
        view->m_isPremiumSpecialActive = false;
    };
    m_tween.Kill();
    if (engine::RectTransform* panel = m_panel.Get()) {
        // The panel leaves to the left by its own width: one 800 wide ends at x -800.
        m_tween = engine::TweenAnchoredPosition(*panel, {-Width(), 0}, WindowShell::CloseSeconds)
                      .SetEase(engine::Ease::InOutElastic)
                      .OnComplete(hide);
    } else {
        hide();
    }
    if (!special) {
        WindowShell::BringBarsBack();
    }
    // From here the shop counts as closed although the panel may still be sliding, so it can be
    // opened again at once and listeners of the close event see it closed.
    m_isPremiumShopActive = false;
    StopBounceUnlessFreeCollect();
    OnPremiumShopClose.Invoke();
}

void PremiumShopView::StopBounceUnlessFreeCollect() const {
    const PremiumShopManager* manager = PremiumShopManager::Instance();
    BounceNotification* notification = m_notification.Get();
    // Only a free reward keeps the button bouncing. An ad that can be watched starts the bounce in
    // Initialize but does not hold it here, and a missing manager counts as no free reward.
    if (notification != nullptr && (manager == nullptr || !manager->AnyFreeCollectIsAvaliable())) {
        notification->StopBouncing();
    }
}

} // namespace bridgehold
