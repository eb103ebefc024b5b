/*
 * Bounces a notification when the gold reaches the price of a locked cell. It waits for one price
 * at a time, and each notice moves the threshold to the next dearer cell.
 */
#include "src/grid/GridUnlockNotificationListener.h"

#include "src/foundation/currency/ResourceManager.h"
#include "src/foundation/flow/WaveProgress.h"
#include "src/grid/GridCell.h"
#include "src/grid/GridUpgradeManager.h"
#include "src/grid/GridUpgradeModeView.h"
#include "src/presentation/BounceNotification.h"

namespace bridgehold {

engine::Task GridUnlockNotificationListener::Initialize() {
    // All three must exist before the code below, which uses their instances without null checks.
    co_await ResourceManager::WaitUntillInitialized();
    co_await WaveProgress::WaitUntillInitialized();
    co_await GridUpgradeManager::WaitUntillInitialized();
    m_walletSubscription = ResourceManager::Instance()->OnResourceChange.Subscribe([this](Currency currency) {
        if (currency == Currency::Gold) {
            OnGoldChanged();
        }
    });
    // Gold gained during a wave is ignored by OnGoldChanged, so the balance is checked again when
    // the wave ends.
    m_waveEndSubscription = WaveProgress::Instance()->OnWaveEnd.Subscribe([this] { OnGoldChanged(); });
    // Starting from the current balance leaves out cells that are already affordable.
    m_costThereshold = ResourceManager::Instance()->Gold();
    FindNextThreshold();
}

void GridUnlockNotificationListener::Stop() {
    m_walletSubscription.Cancel();
    m_waveEndSubscription.Cancel();
}

void GridUnlockNotificationListener::FindNextThreshold() {
    bool found = false;
    Gold cheapest;
    for (const GridCell* cell : GridUpgradeManager::Instance()->GridCells()) {
        const Gold cost = cell->UnlockCost();
        // Strictly dearer, so equal prices give one notice: with a threshold of 60 and prices 50,
        // 100, 100 and 200, the next stops are 100, then 200.
        if (!cell->Unlocked() && cost > m_costThereshold && (!found || cost < cheapest)) {
            cheapest = cost;
            found = true;
        }
    }
    if (found) {
        m_costThereshold = cheapest;
    } else {
        m_nextThresholdExist = false;
    }
}

void GridUnlockNotificationListener::OnGoldChanged() {
    const WaveProgress* waves = WaveProgress::Instance();
    const ResourceManager* wallet = ResourceManager::Instance();
    if (waves == nullptr || wallet == nullptr || waves->WaveIsOngoing() || !m_nextThresholdExist ||
        wallet->Gold() < m_costThereshold) {
        return;
    }
    if (GridUpgradeModeView* mode = GridUpgradeModeView::Current()) {
        if (BounceNotification* notification = mode->Notification()) {
            notification->StartBouncing();
        }
    }
    // Moves on even when no view was there to bounce.
    FindNextThreshold();
}

} // namespace bridgehold
