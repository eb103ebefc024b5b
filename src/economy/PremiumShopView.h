#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "src/economy/PremiumShopAnimation.h"
#include "src/presentation/IPanelView.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
} // namespace engine

namespace bridgehold {

class BounceNotification;

// The premium shop window: the free-reward strips and the gold packs, sliding in over the blurred
// game. Opened on top of the tower shop (when the player keeps lacking gold there) it leaves the
// tower shop's screen as it is. What was received while it was open is shown as it closes.
class PremiumShopView : public engine::Component, public IPanelView {
public:

    engine::Event<> OnPremiumShopOpen;
    engine::Event<> OnPremiumShopClose;

    engine::Ref<engine::RectTransform> m_panel;
    engine::Ref<engine::SceneObject> m_premiumShopObject;
    engine::Ref<engine::Button> m_openButton;
    engine::Ref<engine::Button> m_closeButton;
    engine::Ref<BounceNotification> m_notification;

    void PremiumShopActivator();
    // On top of the tower shop, at the gold packs.
    void PremiumShopActivateCash();
    void PremiumShopDeactivator();
    PremiumShopAnimation& Animation() { return m_animation; }
    BounceNotification* Notification() const { return m_notification.Get(); }
    bool IsSpecial() const { return m_isPremiumSpecialActive; }

    bool IsOpen() const override { return m_isPremiumShopActive; }
    void Close() override { PremiumShopDeactivator(); }

protected:
    void Start() override;

private:
    engine::Task Initialize();
    void Open(bool special);
    void StopBounceUnlessFreeCollect() const;
    float Width() const;

    bool m_isPremiumShopActive = false;
    bool m_isPremiumSpecialActive = false;
    PremiumShopAnimation m_animation;
    engine::Tween m_tween;
};

} // namespace bridgehold
