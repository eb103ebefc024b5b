/*
 * Applies the locked look: the buy button goes off, the blocking panel and padlock get their fixed
 * opacity, and the label names the wave to reach.
 */
#include "src/shop/LockItemState.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/shop/TowerBuyManager.h"

#include <string>

namespace bridgehold {
void LockItemState::ChangeView() {
    if (engine::SceneObject* button = m_buyButton.Get()) {
        button->SetActive(false);
    }
    SetAlpha(m_blockingPanel.Get(), BlockingAlpha);
    SetAlpha(m_padlock.Get(), 1);
    const TowerBuyManager* shop = TowerBuyManager::Instance();
    // Without a shop manager the label keeps its earlier text, while the rest of the look still
    // applies.
    if (engine::Text* label = m_unlockWaveText.Get(); label != nullptr && shop != nullptr) {
        label->SetText("REACH WAVE " + std::to_string(shop->UnlockAfter(ItemId())));
    }
}

} // namespace bridgehold
