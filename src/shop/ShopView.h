#pragma once
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "src/presentation/IPanelView.h"
#include "src/presentation/PagesPanelBaseView.h"
#include "src/shop/ShopPageView.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
} // namespace engine

namespace bridgehold {

class BounceNotification;

// The shop window: four pages of items, one per tower type, sliding in over the blurred game
// while the bars make room. Closing it places the towers bought while it was open.
class ShopView : public PagesPanelBaseView<ShopPageView>, public IPanelView {
public:
    static constexpr int PageCount = 4;

    engine::Ref<engine::RectTransform> m_shopGeneralPanel;
    engine::Ref<engine::SceneObject> m_shopCanvas;
    engine::Ref<engine::Button> m_openButton;
    engine::Ref<engine::Button> m_closeButton;
    engine::Ref<BounceNotification> m_notification;

    // std::invalid_argument "Wrong shop page number!" for a page outside 0 to 3, before anything
    // opens.
    void ShopActivator(int page);
    void ShopActivator();
    void ShopDeactivator();
    void CloseShop() { ShopDeactivator(); }
    // Every page and item refreshes as if the window had just opened.
    void UpdateShopInvoke() { InvokeOnWindowOpen(); }
    float Width() const;
    bool IsShopOpen() const { return m_isShopActive; }

    bool IsOpen() const override { return IsShopOpen(); }
    void Close() override { ShopDeactivator(); }

protected:
    void Start() override;

private:
    engine::Task ListenToUnlocks();
    void BounceTabOf(int itemId);

    engine::Subscription m_openSubscription;
    engine::Subscription m_closeSubscription;
    engine::Subscription m_unlockSubscription;
    engine::Tween m_tween;
    bool m_isShopActive = false;
};

} // namespace bridgehold
