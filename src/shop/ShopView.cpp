#include "src/shop/ShopView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "src/economy/OfflineScreenManagerUI.h"
#include "src/foundation/content/ContentSettings.h"
#include "src/presentation/BlurBackgroundView.h"
#include "src/presentation/BottomPanelView.h"
#include "src/presentation/BounceNotification.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/presentation/TopPanelView.h"
#include "src/shop/UnlockableManager.h"

#include <algorithm>
#include <stdexcept>

namespace bridgehold {

void ShopView::Start() {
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
    ShopActivator();
    PageActivate(static_cast<std::size_t>(page));
}

void ShopView::ShopActivator() {
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    if (!m_isShopActive) {
        if (engine::SceneObject* canvas = m_shopCanvas.Get()) {
            canvas->SetActive(true);
        }
        InvokeOnWindowOpen();
        if (references != nullptr) {
            references->ShowMoneyPanel(false);
            if (BlurBackgroundView* blur = references->BlurBackground()) {
                blur->MoveIn();
            }
            if (TopPanelView* top = references->TopPanel()) {
                top->MoveOut();
            }
            if (BottomPanelView* bottom = references->BottomPanel()) {
                bottom->MoveOutWithButtons();
            }
        }
        if (engine::RectTransform* panel = m_shopGeneralPanel.Get()) {
            m_tween.Kill();
            m_tween = engine::TweenAnchoredPosition(*panel, {0, 0}, OpenSeconds)
                          .SetEase(engine::Ease::InOutElastic)
                          .SetDelay(OpenDelaySeconds);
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
    auto hide = [self] {
        ShopView* shop = self.Get();
        if (shop == nullptr) {
            return;
        }
        if (engine::SceneObject* canvas = shop->m_shopCanvas.Get()) {
            canvas->SetActive(false);
        }
        if (const GlobalReferenceManager* references = GlobalReferenceManager::Instance()) {
            const OfflineScreenManagerUI* offline = references->OfflineScreen();
            if (BlurBackgroundView* blur = references->BlurBackground(); blur != nullptr && (offline == nullptr || !offline->IsActive())) {
                blur->MoveOut();
            }
            references->ShowMoneyPanel(true);
        }
    };
    m_tween.Kill();
    if (engine::RectTransform* panel = m_shopGeneralPanel.Get()) {
        m_tween = engine::TweenAnchoredPosition(*panel, {-Width(), 0}, CloseSeconds)
                      .SetEase(engine::Ease::InOutElastic)
                      .OnComplete(hide);
    } else {
        hide();
    }
    if (const GlobalReferenceManager* references = GlobalReferenceManager::Instance()) {
        if (TopPanelView* top = references->TopPanel()) {
            top->MoveIn();
        }
        if (BottomPanelView* bottom = references->BottomPanel()) {
            bottom->MoveInWithButtons();
        }
    }
    m_isShopActive = false;
    InvokeOnWindowClose();
}

} // namespace bridgehold
