#pragma once
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "src/shop/ShopItemState.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace bridgehold {

// An item for sale: its buy button and the price of the next purchase, dimmed while the wallet
// cannot pay it.
class UnlockedItemState : public ShopItemState {
public:
    static constexpr float UnaffordableAlpha = 0.5f;

    engine::Ref<engine::Button> m_buyButton;
    engine::Ref<engine::Image> m_buyButtonImage;
    engine::Ref<engine::Text> m_priceText;

    void ChangeView() override;
    void Unsubscribe() { m_windowOpenSubscription.Cancel(); }
    void RefreshPrice();

protected:
    void OnEnable() override;

private:
    engine::Task RefreshWhenReady();

    engine::Subscription m_clickSubscription;
    engine::Subscription m_windowOpenSubscription;
};

} // namespace bridgehold
