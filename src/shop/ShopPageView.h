#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "src/presentation/IPage.h"

namespace bridgehold {

class BounceNotification;
class ShopView;

// One page of the shop: it unfolds vertically when chosen and folds away when another is.
// Items that reached their wave unlock in front of the player when their page is shown.
class ShopPageView : public engine::Component, public IPage {
public:
    static constexpr float FoldSeconds = 0.15f;

    // The page has been shown (unfolded, or on screen when the window opened).
    engine::Event<> OnPageActivate;
    engine::Ref<BounceNotification> m_notification;
    engine::Ref<ShopView> m_shop;

    void Activate() override;
    void Deactivate() override;
    void OnWindowOpen() override;
    void OnWindowClose() override {}

private:
    float VerticalScale() const;
    void StopTabBounce() const;

    engine::Tween m_tween;
};

} // namespace bridgehold
