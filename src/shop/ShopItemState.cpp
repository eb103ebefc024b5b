/*
 * Gives the item looks their shared helpers: the id of their item, or -1 when none is assigned,
 * and an opacity change that keeps an image's colour.
 */
#include "src/shop/ShopItemState.h"

#include "engine/ui/Image.h"
#include "src/shop/ShopItemPanelView.h"

namespace bridgehold {

int ShopItemState::ItemId() const {
    const ShopItemPanelView* item = m_item.Get();
    return item != nullptr ? item->m_itemId : -1;
}

void ShopItemState::SetAlpha(engine::Image* image, float alpha) {
    if (image != nullptr) {
        glm::vec4 color = image->Color();
        color.a = alpha;
        image->SetColor(color);
    }
}

} // namespace bridgehold
