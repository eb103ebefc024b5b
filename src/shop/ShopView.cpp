/*
 * Slides the shop panel in and out, raises the window events around it, and bounces the page tab
 * of an item that is ready to unlock. The buttons and outside callers share one activate and
 * deactivate pair, guarded by m_isShopActive, so a repeated call replays neither the slide nor the
 * events. Closing raises its event as the slide starts, but the canvas is hidden only once the
 * slide completes. Callbacks keep a Ref and look the view up again, since they may run after it is
 * gone.
 */
#include "src/shop/ShopView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "src/economy/WindowShell.h"
#include "src/foundation/content/ContentSettings.h"
#include "src/presentation/BounceNotification.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/shop/UnlockableManager.h"

#include <algorithm>
#include <stdexcept>

namespace bridgehold {

void ShopView::Start() {
    // Raised while m_isShopActive is still false: listeners get a first refresh without the window
    // sliding in.
    InvokeOnWindowOpen();
    const engine::Ref<ShopView> self = engine::RefTo(*this);
    if (engine::Button* open = m_openButton.Get()) {
        m_openSubscription = open->OnClick().Subscribe([self] {
            if (ShopView* shop = self.Get()) {
                shop->ShopActivator();
            }
        });
    }
    if (engine::Button* close = m_closeButton.Get()) {
        m_closeSubscription = close->OnClick().Subscribe([self] {
            if (ShopView* shop = self.Get()) {
                shop->ShopDeactivator();
            }
        });
    }
    InitializePages();
    StartTask(ListenToUnlocks());
}

engine::Task ShopView::ListenToUnlocks() {
    co_await UnlockableManager::WaitUntillInitialized();
    m_unlockSubscription = UnlockableManager::Instance()->OnUnlockableTower.Subscribe([self = engine::RefTo(*this)](int itemId) {
        if (ShopView* shop = self.Get()) {
            shop->BounceTabOf(itemId);
        }
    });
}

void ShopView::BounceTabOf(int itemId) {
    // Consecutive ids share a page, ItemLevels of them on each, and ids past the last page land on
    // it. If ItemLevels were 10, item 23 would give page 2 and item 57 min(3, 5) = 3.
    const int page = std::min(PageCount - 1, itemId / ContentSettings::Instance().ItemLevels);
    if (page < 0 || page >= static_cast<int>(m_pages.size())) {
        return;
    }
    if (ShopPageView* view = m_pages[page].PageView.Get()) {
        if (BounceNotification* tab = view->m_notification.Get()) {
            tab->StartBouncing();
        }
    }
}

float ShopView::Width() const {
    const engine::RectTransform* panel = m_shopGeneralPanel.Get();
    return panel != nullptr ? panel->Rect().Size().x : 0;
}

void ShopView::ShopActivator(int page) {
    if (page < 0 || page >= PageCount) {
        throw std::invalid_argument("Wrong shop page number!");
    }
    // Opens the window before choosing the page; if the shop is already open, only the page
    // changes and the button's bounce stops.
    ShopActivator();
    PageActivate(static_cast<std::size_t>(page));
}

void ShopView::ShopActivator() {
    if (!m_isShopActive) {
        if (engine::SceneObject* canvas = m_shopCanvas.Get()) {
            canvas->SetActive(true);
        }
        InvokeOnWindowOpen();
        WindowShell::ClearForWindow();
        if (engine::RectTransform* panel = m_shopGeneralPanel.Get()) {
            // A closing slide may still be moving this panel, and it must not go on to hide the
            // canvas that was just shown.
            m_tween.Kill();
            m_tween = engine::TweenAnchoredPosition(*panel, {0, 0}, WindowShell::OpenSeconds)
                          .SetEase(engine::Ease::InOutElastic)
                          .SetDelay(WindowShell::OpenDelaySeconds);
        }
        m_isShopActive = true;
    }
    if (BounceNotification* notification = m_notification.Get()) {
        notification->StopBouncing();
    }
}

void ShopView::ShopDeactivator() {
    if (!m_isShopActive) {
        return;
    }
    const engine::Ref<ShopView> self = engine::RefTo(*this);
    // Kept for the end of the slide, because hiding the canvas earlier would cut the animation
    // off. Without a panel there is nothing to wait for and it runs at once.
    auto hide = [self] {
        ShopView* shop = self.Get();
        if (shop == nullptr) {
            return;
        }
        if (engine::SceneObject* canvas = shop->m_shopCanvas.Get()) {
            canvas->SetActive(false);
        }
        WindowShell::RestoreBackdrop();
    };
    m_tween.Kill();
    if (engine::RectTransform* panel = m_shopGeneralPanel.Get()) {
        m_tween = engine::TweenAnchoredPosition(*panel, {-Width(), 0}, WindowShell::CloseSeconds)
                      .SetEase(engine::Ease::InOutElastic)
                      .OnComplete(hide);
    } else {
        hide();
    }
    WindowShell::BringBarsBack();
    // Cleared before the close event, so a listener that asks IsShopOpen already gets false.
    m_isShopActive = false;
    InvokeOnWindowClose();
}

} // namespace bridgehold
