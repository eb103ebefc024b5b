#pragma once
#include "engine/core/Task.h"
#include "src/shop/ShopItemState.h"

namespace engine {
class Button;
class Image;
class ParticleEffect;
class SceneObject;
class Text;
} // namespace engine

namespace bridgehold {

// An item that has reached its wave, seen for the first time: the padlock goes and the buy
// button grows in its place. The unlock plays when the view is on screen.
class UnlockableItemState : public ShopItemState {
public:
    static constexpr float StartDelaySeconds = 0.15f;
    static constexpr float GrowSeconds = 0.4f;
    static constexpr float FadeSeconds = 0.6f;

    engine::Ref<engine::Button> m_unlockButton;
    engine::Ref<engine::Text> m_lockedText;
    engine::Ref<engine::Image> m_blockingPanel;
    engine::Ref<engine::Image> m_padlock;
    engine::Ref<engine::SceneObject> m_itemImage;
    engine::Ref<engine::ParticleEffect> m_unlockParticles;

    void ChangeView() override;
    // Back to the look before an unlock.
    void FallbackChanges();
    bool IsUnlocking() const { return m_isUnlocking; }

protected:
    void OnEnable() override;

private:
    engine::Task Unlocking();
    void CompleteUnlock();

    bool m_isUnlocking = false;
    bool m_toUnlock = false;
};

} // namespace bridgehold
