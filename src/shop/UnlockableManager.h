#pragma once
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "src/foundation/lifecycle/SceneSingleton.h"
#include "src/shop/ItemState.h"

#include <optional>
#include <vector>

namespace bridgehold {

// Which shop items the player has already seen unlock, and the word that an item has reached
// its wave (the shop button and the item's page tab bounce until it is seen).
class UnlockableManager : public SceneSingleton<UnlockableManager> {
public:
    // The item id.
    engine::Event<int> OnUnlockableTower;

    ItemState GetState(int itemId) const;
    void Unlock(int itemId);
    // Ids that are no shop item are reported and left out.
    void LoadSave(const std::optional<std::vector<int>>& unlocked);
    const std::vector<int>& GetUnlockedArray() const { return m_unlocked; }
    // Bounces the shop for every item that has reached its wave and is not seen yet.
    void NotifyOfUnlockable();
    bool IsDataLoaded() const { return m_isDataLoaded; }
    static engine::Task WaitUntillDataLoaded();

protected:
    engine::Task OnStart() override;

private:
    engine::Subscription m_waveEndSubscription;
    std::vector<int> m_unlocked;
    bool m_isDataLoaded = false;
};

} // namespace bridgehold
