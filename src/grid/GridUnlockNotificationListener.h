#pragma once
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "src/foundation/currency/Currency.h"
#include "src/foundation/currency/Gold.h"

namespace bridgehold {

// Makes the grid-upgrade mode button bounce when the gold first reaches the price of the next
// dearer locked cell, then waits for the one after it: each price level calls for attention once.
class GridUnlockNotificationListener {
public:
    // Waits for the wallet, the waves and the grid, then follows the gold from its balance now.
    engine::Task Initialize();
    void Stop();

    Gold CostThreshold() const { return m_costThereshold; }
    bool NextThresholdExists() const { return m_nextThresholdExist; }

private:
    void FindNextThreshold();
    void OnGoldChanged();

    Gold m_costThereshold;
    bool m_nextThresholdExist = true;
    engine::Subscription m_walletSubscription;
    engine::Subscription m_waveEndSubscription;
};

} // namespace bridgehold
