#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "src/shop/ItemState.h"

namespace engine {
class Text;
} // namespace engine

namespace bridgehold {

class LockItemState;
class ShopItemState;
class ShopPageView;
class UnlockableItemState;
class UnlockedItemState;

// One shop item: a tower type at one level. It shows itself locked until its wave; an item that
// reached its wave keeps the locked look until its page is on screen, then unlocks in front of
// the player and is for sale from then on.
class ShopItemPanelView : public engine::Component {
public:
    engine::Ref<ShopPageView> m_page;
    int m_itemId = 0;
    engine::Ref<engine::Text> m_levelText;
    engine::Ref<LockItemState> m_locked;
    engine::Ref<UnlockableItemState> m_unlockable;
    engine::Ref<UnlockedItemState> m_unlocked;

    void Initialize();
    void SetView(ItemState state);
    // The unlock animation has ended.
    void SetUnlocked();
    ItemState ShownState() const { return m_shownState; }

protected:
    void Start() override;

private:
    engine::Task Initialization();
    void UnlockIfPossible(int itemId);
    void SetUnlockable();
    void OnActivateUnlock();
    void Show(ShopItemState* state, ItemState shown);

    ItemState m_shownState = ItemState::Locked;
    engine::Subscription m_pageActivateSubscription;
    engine::Subscription m_unlockableSubscription;
    engine::Subscription m_resetSubscription;
};

} // namespace bridgehold
