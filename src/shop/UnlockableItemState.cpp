/*
 * Plays the unlock of a shop item and then passes the item on as unlocked. ChangeView marks the
 * unlock as wanted; it plays at once on an active view, otherwise when OnEnable next runs. The
 * button grows while the padlock and text shrink and the blocking panel fades, and the end of that
 * fade completes the unlock. FallbackChanges resets the flags and the locked look, after which the
 * unlock can play again.
 */
#include "src/shop/UnlockableItemState.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "src/shop/ShopItemPanelView.h"
#include "src/sound/SoundManager.h"

namespace bridgehold {
namespace {

void ScaleAt(engine::SceneObject* object, float scale) {
    if (object != nullptr) {
        object->GetTransform().SetLocalScale({scale, scale, scale});
    }
}

// Gives null for an unset widget, which the scaling helpers skip, so a view may leave out some of
// its parts.
template <class Widget> engine::SceneObject* ObjectOf(const engine::Ref<Widget>& widget) {
    Widget* shown = widget.Get();
    return shown != nullptr ? &shown->Object() : nullptr;
}

void GrowTo(engine::SceneObject* object, float scale, float seconds) {
    if (object != nullptr) {
        engine::TweenScale(*object, {scale, scale, scale}, seconds);
    }
}

} // namespace

void UnlockableItemState::ChangeView() {
    m_toUnlock = true;
    if (IsActiveAndEnabled()) {
        StartTask(Unlocking());
    }
}

void UnlockableItemState::OnEnable() {
    if (m_toUnlock) {
        StartTask(Unlocking());
    }
}

engine::Task UnlockableItemState::Unlocking() {
    // ChangeView and OnEnable can both start this task, and only the first gets through. The flag
    // stays set after the unlock, until FallbackChanges clears it.
    if (m_isUnlocking) {
        co_return;
    }
    m_isUnlocking = true;
    if (engine::Button* button = m_unlockButton.Get()) {
        button->Object().SetActive(true);
        // Visible but not clickable until CompleteUnlock, so that a click cannot buy the item
        // while the button is still growing.
        button->SetInteractable(false);
    }
    ScaleAt(ObjectOf(m_unlockButton), 0);
    co_await engine::WaitForSeconds(StartDelaySeconds);
    // None of these tweens is awaited, so they run side by side with the fade below.
    GrowTo(ObjectOf(m_unlockButton), 1, GrowSeconds);
    GrowTo(ObjectOf(m_padlock), 0, GrowSeconds);
    GrowTo(ObjectOf(m_lockedText), 0, GrowSeconds);
    if (engine::Image* panel = m_blockingPanel.Get()) {
        glm::vec4 clear = panel->Color();
        clear.a = 0;
        // At 0.6 s the fade outlasts the 0.4 s growth, so the button has its full size by the time
        // it accepts clicks. Without a panel the unlock completes right away.
        engine::TweenColor(*panel, clear, FadeSeconds).OnComplete([self = engine::RefTo(*this)] {
            if (UnlockableItemState* view = self.Get()) {
                view->CompleteUnlock();
            }
        });
    } else {
        CompleteUnlock();
    }
    if (engine::ParticleEffect* particles = m_unlockParticles.Get()) {
        particles->Play();
    }
    PlaySound(Sound::UIBuyUpgrade);
    if (engine::SceneObject* image = m_itemImage.Get()) {
        // Each step waits for the one before: 0.1 + 0.2 + 0.2 gives about 0.5 s, a little less
        // than the fade.
        co_await engine::WaitForTween(engine::TweenScale(*image, {0.5f, 0.5f, 0.5f}, 0.1f));
        co_await engine::WaitForTween(engine::TweenScale(*image, {1.25f, 1.25f, 1.25f}, 0.2f));
        co_await engine::WaitForTween(engine::TweenScale(*image, {1, 1, 1}, 0.2f));
    }
}

void UnlockableItemState::CompleteUnlock() {
    if (engine::Image* panel = m_blockingPanel.Get()) {
        panel->Object().SetActive(false);
    }
    if (engine::Button* button = m_unlockButton.Get()) {
        button->SetInteractable(true);
    }
    // Cleared so that a later OnEnable does not ask for the unlock again.
    m_toUnlock = false;
    if (ShopItemPanelView* item = m_item.Get()) {
        item->SetUnlocked();
    }
}

void UnlockableItemState::FallbackChanges() {
    m_isUnlocking = false;
    m_toUnlock = false;
    // Undoes what the unlock left behind: padlock and text at scale 0, the panel transparent and
    // inactive. The button is not touched here.
    ScaleAt(ObjectOf(m_padlock), 1);
    ScaleAt(ObjectOf(m_lockedText), 1);
    if (engine::Image* panel = m_blockingPanel.Get()) {
        SetAlpha(panel, 1);
        panel->Object().SetActive(true);
    }
}

} // namespace bridgehold
