#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace bridgehold {

class ShopItemPanelView;

// One look of a shop item: locked, unlocking or for sale. The item shows one look at a time.
class ShopItemState : public engine::Component {
public:
    engine::Ref<ShopItemPanelView> m_item;

    virtual void ChangeView() = 0;

protected:
    int ItemId() const;
    static void SetAlpha(engine::Image* image, float alpha);
};

} // namespace bridgehold
