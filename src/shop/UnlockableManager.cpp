/*
 * Tells whether a shop item is locked, ready to unlock or unlocked, and announces the ready ones.
 * The state is not stored: it is worked out on request from the wave rule in TowerBuyManager and
 * the list of ids already unlocked. After loading and at each wave end the catalogue is scanned; a
 * ready item bounces the shop button and raises OnUnlockableTower, on which ShopView bounces the
 * page tab.
 */
#include "src/shop/UnlockableManager.h"

#include "engine/core/Log.h"
#include "src/foundation/flow/GameFlow.h"
#include "src/presentation/BounceNotification.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/shop/ShopView.h"
#include "src/shop/TowerBuyManager.h"
#include "src/towers/TowerManager.h"
#include "src/waves/WavesManager.h"

#include <algorithm>
#include <string>

namespace bridgehold {
namespace {

// Null as soon as one link of the chain is missing; callers then skip the bounce.
BounceNotification* ShopButtonNotification() {
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    ShopView* shop = references != nullptr ? references->Shop() : nullptr;
    return shop != nullptr ? shop->m_notification.Get() : nullptr;
}

} // namespace

engine::Task UnlockableManager::OnStart() {
    co_await WavesManager::WaitUntillInitialized();
    co_await TowerBuyManager::WaitUntillInitialized();
    co_await TowerManager::WaitUntillInitialized();
    co_await GlobalReferenceManager::WaitUntillInitialized();
    // A notice sent while m_unlocked is still unfilled would announce items the player has already
    // seen, so the first one waits for the game to load.
    co_await GameFlow::WaitUntillGameLoaded();
    // The unlock rule reads the cost data, and TowerBuyManager throws when asked for it before the
    // import.
    co_await engine::WaitUntil([] { return TowerBuyManager::Instance()->IsTowerBuyDataImported(); });
    m_isDataLoaded = true;
    NotifyOfUnlockable();
    m_waveEndSubscription = WavesManager::Instance()->OnWaveEnd.Subscribe([self = engine::RefTo(*this)] {
        if (UnlockableManager* manager = self.Get()) {
            manager->NotifyOfUnlockable();
        }
    });
}

// Looks the instance up again at each check, so a caller may start waiting before the manager
// exists.
engine::Task UnlockableManager::WaitUntillDataLoaded() {
    co_await engine::WaitUntil([] {
        const UnlockableManager* manager = Instance();
        return manager != nullptr && manager->IsDataLoaded();
    });
}

// Call it once the data is loaded: TowerBuyManager is dereferenced without a null check and throws
// without its cost data.
ItemState UnlockableManager::GetState(int itemId) const {
    const TowerBuyManager& shop = *TowerBuyManager::Instance();
    // The wave rule comes first, so even an id in m_unlocked is Locked while the wave number is
    // too low. With UnlockAfter 5, wave 5 gives Locked and wave 6 Unlockable until Unlock is
    // called.
    if (!shop.CanBeUnlocked(itemId)) {
        return ItemState::Locked;
    }
    const bool seen = std::find(m_unlocked.begin(), m_unlocked.end(), itemId) != m_unlocked.end();
    // A negative UnlockAfter skips the Unlockable step: such an item needs no unlock by the
    // player.
    return seen || shop.UnlockAfter(itemId) < 0 ? ItemState::Unlocked : ItemState::Unlockable;
}

void UnlockableManager::Unlock(int itemId) {
    // Duplicates are not filtered out; the lookups only ask whether the id is present.
    m_unlocked.push_back(itemId);
    if (BounceNotification* notification = ShopButtonNotification()) {
        notification->StopBouncing();
    }
}

void UnlockableManager::LoadSave(const std::optional<std::vector<int>>& unlocked) {
    if (!unlocked) {
        engine::Log::Warning("UnlockableManager - save doesn't exist");
        return;
    }
    const TowerManager* towers = TowerManager::Instance();
    std::vector<int> kept;
    for (const int id : *unlocked) {
        if (towers != nullptr && towers->GetTemplate(id) != nullptr) {
            kept.push_back(id);
        } else {
            engine::Log::Error("UnlockableManager - the save names item " + std::to_string(id) +
                               ", which the shop does not have: ignored");
        }
    }
    // The loaded list replaces the current one and is not merged with it.
    m_unlocked = std::move(kept);
}

void UnlockableManager::NotifyOfUnlockable() {
    const TowerBuyManager* shop = TowerBuyManager::Instance();
    const TowerManager* towers = TowerManager::Instance();
    if (shop == nullptr || towers == nullptr || !shop->IsTowerBuyDataImported()) {
        return;
    }
    for (int index = 0; index < towers->GetTemplatesCount(); ++index) {
        // The same conditions that make GetState answer Unlockable, so nothing locked or already
        // seen is announced. An item left unseen is announced again at the next wave end.
        if (towers->GetTemplate(index) == nullptr || !shop->CanBeUnlocked(index) || shop->UnlockAfter(index) < 0 ||
            std::find(m_unlocked.begin(), m_unlocked.end(), index) != m_unlocked.end()) {
            continue;
        }
        if (BounceNotification* notification = ShopButtonNotification()) {
            notification->StartBouncing();
        }
        OnUnlockableTower.Invoke(index);
    }
}

} // namespace bridgehold
