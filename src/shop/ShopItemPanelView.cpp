/*
 * Takes a shop item through its locked, unlockable and unlocked looks. Once the managers are
 * ready, Initialize asks UnlockableManager for the item's state and SetView draws it. A locked
 * item listens for its own id; when that comes, SetUnlockable trades this subscription for one on
 * the page, whose activation starts the unlocking look. SetUnlocked ends the path and tells the
 * manager. The item thus waits for its wave or for its page, not for both.
 */
#include "src/shop/ShopItemPanelView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "src/foundation/content/ContentSettings.h"
#include "src/foundation/flow/GameFlow.h"
#include "src/foundation/lifecycle/PrestigeResetManager.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/shop/LockItemState.h"
#include "src/shop/ShopPageView.h"
#include "src/shop/TowerBuyManager.h"
#include "src/shop/UnlockableItemState.h"
#include "src/shop/UnlockableManager.h"
#include "src/shop/UnlockedItemState.h"
#include "src/waves/WavesManager.h"

#include <stdexcept>
#include <string>

namespace bridgehold {

void ShopItemPanelView::Start() {
    if (engine::Text* label = m_levelText.Get()) {
        // Ids run in blocks of ItemLevels and levels are shown from 1: with 10 levels, id 23 gives
        // 23 % 10 + 1 = 4.
        label->SetText("level " + std::to_string(m_itemId % ContentSettings::Instance().ItemLevels + 1));
    }
    StartTask(Initialization());
}

engine::Task ShopItemPanelView::Initialization() {
    // These waits must come before Initialize: the code it reaches uses the UnlockableManager
    // instance without a null check, and the locked look asks TowerBuyManager for the item's wave.
    co_await UnlockableManager::WaitUntillInitialized();
    co_await TowerBuyManager::WaitUntillInitialized();
    co_await GameFlow::WaitUntillInitialized();
    co_await WavesManager::WaitUntillInitialized();
    co_await GlobalReferenceManager::WaitUntillInitialized();
    co_await engine::WaitUntil([] { return TowerBuyManager::Instance()->IsTowerBuyDataImported(); });
    co_await GameFlow::WaitUntillGameLoaded();
    // A new run locks the items again until their waves come round.
    m_resetSubscription = PrestigeResetManager::Instance().Subscribe([self = engine::RefTo(*this)] {
        // The callback holds a reference and not the bare pointer, so a reset that comes after the
        // item is gone does nothing.
        if (ShopItemPanelView* item = self.Get()) {
            item->Initialize();
        }
    });
    Initialize();
}

void ShopItemPanelView::Initialize() {
    const ItemState state = UnlockableManager::Instance()->GetState(m_itemId);
    SetView(state);
    // SetView has just drawn the item as locked and subscribed it to its wave; SetUnlockable
    // replaces that subscription, so the order matters.
    if (state == ItemState::Unlockable) {
        SetUnlockable();
        // An item already on screen may get no further page activation, so its unlock starts
        // directly.
        if (Object().ActiveInHierarchy()) {
            OnActivateUnlock();
        }
    }
}

void ShopItemPanelView::Show(ShopItemState* state, ItemState shown) {
    // Switches on the look passed in and the others off, so at most one is active. With a null
    // state every assigned look goes off, yet m_shownState still takes the new value.
    for (ShopItemState* look : std::initializer_list<ShopItemState*>{m_locked.Get(), m_unlockable.Get(), m_unlocked.Get()}) {
        if (look != nullptr) {
            look->Object().SetActive(look == state);
        }
    }
    m_shownState = shown;
}

void ShopItemPanelView::SetView(ItemState state) {
    switch (state) {
    case ItemState::Locked:
    case ItemState::Unlockable: {
        // What the other two looks changed is undone first, so the locked look has the last word
        // on anything they share.
        if (UnlockedItemState* unlocked = m_unlocked.Get()) {
            unlocked->Unsubscribe();
        }
        if (UnlockableItemState* unlockable = m_unlockable.Get()) {
            unlockable->FallbackChanges();
        }
        Show(m_locked.Get(), ItemState::Locked);
        if (LockItemState* locked = m_locked.Get()) {
            locked->ChangeView();
        }
        m_pageActivateSubscription.Cancel();
        // Each prestige reset can lead here again, so the old subscription is dropped first;
        // otherwise one announcement could be answered twice.
        m_unlockableSubscription.Cancel();
        m_unlockableSubscription = UnlockableManager::Instance()->OnUnlockableTower.Subscribe(
            [self = engine::RefTo(*this)](int itemId) {
                if (ShopItemPanelView* item = self.Get()) {
                    item->UnlockIfPossible(itemId);
                }
            });
        return;
    }
    case ItemState::Unlocked:
        Show(m_unlocked.Get(), ItemState::Unlocked);
        if (UnlockedItemState* unlocked = m_unlocked.Get()) {
            unlocked->ChangeView();
        }
        return;
    }
    // Every named state returns above, so only a number outside the enum gets here.
    throw std::logic_error("ShopItemPanelView - item state " + std::to_string(static_cast<int>(state)) +
                           " is not implemented");
}

void ShopItemPanelView::UnlockIfPossible(int itemId) {
    // The event carries the id of whichever item reached its wave, so each panel picks out its
    // own.
    if (itemId == m_itemId) {
        SetUnlockable();
    }
}

void ShopItemPanelView::SetUnlockable() {
    m_unlockableSubscription.Cancel();
    m_pageActivateSubscription.Cancel();
    if (ShopPageView* page = m_page.Get()) {
        m_pageActivateSubscription = page->OnPageActivate.Subscribe([self = engine::RefTo(*this)] {
            if (ShopItemPanelView* item = self.Get()) {
                item->OnActivateUnlock();
            }
        });
    }
}

void ShopItemPanelView::OnActivateUnlock() {
    // One activation is enough: without this, the next visit to the page would start the unlock
    // again.
    m_pageActivateSubscription.Cancel();
    Show(m_unlockable.Get(), ItemState::Unlockable);
    if (UnlockableItemState* unlockable = m_unlockable.Get()) {
        unlockable->ChangeView();
    }
}

void ShopItemPanelView::SetUnlocked() {
    Show(m_unlocked.Get(), ItemState::Unlocked);
    if (UnlockedItemState* unlocked = m_unlocked.Get()) {
        unlocked->ChangeView();
    }
    // Told here, when the animation has ended, and not in OnActivateUnlock; an unlock broken off
    // midway never makes this call.
    UnlockableManager::Instance()->Unlock(m_itemId);
}

} // namespace bridgehold
