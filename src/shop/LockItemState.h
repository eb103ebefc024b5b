#pragma once
#include "src/shop/ShopItemState.h"

namespace engine {
class Image;
class SceneObject;
class Text;
} // namespace engine

namespace bridgehold {

// An item before its wave: dimmed under a padlock, naming the wave to reach.
class LockItemState : public ShopItemState {
public:
    static constexpr float BlockingAlpha = 0.78f;

    engine::Ref<engine::SceneObject> m_buyButton;
    engine::Ref<engine::Text> m_unlockWaveText;
    engine::Ref<engine::Image> m_blockingPanel;
    engine::Ref<engine::Image> m_padlock;

    void ChangeView() override;
};

} // namespace bridgehold
