/*
 * Folds a shop page open and shut by tweening its vertical scale between 0 and 1. The scale
 * doubles as the state: Activate starts no tween at exactly 1 and Deactivate none at exactly 0, so
 * a page caught in mid-fold accepts either call. OnPageActivate fires when an opening has
 * finished, or when the window opens on a page already showing.
 */
#include "src/shop/ShopPageView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Tweens.h"
#include "src/presentation/BounceNotification.h"
#include "src/shop/ShopView.h"

namespace bridgehold {

float ShopPageView::VerticalScale() const { return Object().GetTransform().LocalScale().y; }

void ShopPageView::StopTabBounce() const {
    if (BounceNotification* tab = m_notification.Get()) {
        tab->StopBouncing();
    }
}

void ShopPageView::Activate() {
    // Comes before the early return, so the bounce ends even when the page is already open.
    StopTabBounce();
    if (VerticalScale() == 1) {
        return;
    }
    m_tween.Kill();
    // A finished Deactivate leaves the object off, so it is switched on before it unfolds.
    Object().SetActive(true);
    glm::vec3 scale = Object().GetTransform().LocalScale();
    scale.y = 1;
    const engine::Ref<ShopPageView> self = engine::RefTo(*this);
    m_tween = engine::TweenScale(Object(), scale, FoldSeconds)
                  .SetEase(engine::Ease::InCubic)
                  .OnStart([self] {
                      ShopPageView* page = self.Get();
                      if (ShopView* shop = page != nullptr ? page->m_shop.Get() : nullptr) {
                          shop->UpdateShopInvoke();
                      }
                  })
                  .OnComplete([self] {
                      if (ShopPageView* page = self.Get()) {
                          // Raised at the end of the fold, so shop items waiting for it unlock on
                          // a fully open page.
                          page->OnPageActivate.Invoke();
                      }
                  });
}

void ShopPageView::Deactivate() {
    if (VerticalScale() == 0) {
        return;
    }
    m_tween.Kill();
    glm::vec3 scale = Object().GetTransform().LocalScale();
    scale.y = 0;
    m_tween = engine::TweenScale(Object(), scale, FoldSeconds)
                  .SetEase(engine::Ease::OutCubic)
                  .OnComplete([object = Object().GetRef()] {
                      // Switched off only after the fold, so the page stays visible while it
                      // closes.
                      if (engine::SceneObject* page = object.Get()) {
                          page->SetActive(false);
                      }
                  });
}

void ShopPageView::OnWindowOpen() {
    // Activate returns early for a page already open and raises no event, so opening the window
    // has to announce that page here.
    if (Object().ActiveInHierarchy()) {
        OnPageActivate.Invoke();
        StopTabBounce();
    }
}

} // namespace bridgehold
