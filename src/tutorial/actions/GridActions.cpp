/*
 * Tutorial steps that change which grid cells are open, set the player's gold and hand out towers.
 * They act through the grid, resource and shop managers, and skip the part of the work whose
 * manager is absent. Unlocking a cell for play and singling one out for an upgrade are separate
 * calls on the same grid manager.
 */
#include "src/tutorial/actions/GridActions.h"

#include "src/foundation/content/ContentSettings.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/grid/GridCell.h"
#include "src/grid/GridUpgradeManager.h"
#include "src/shop/TowerBuyManager.h"

namespace bridgehold {

void ResetGridAction::Step() {
    if (GridUpgradeManager* grid = GridUpgradeManager::Instance()) {
        for (const int cell : m_cells) {
            grid->TryToLock(cell);
        }
    }
    if (ResourceManager* wallet = ResourceManager::Instance()) {
        // The gold is set rather than added, so whatever the player held before is replaced.
        wallet->SetGold(Gold(ContentSettings::Instance().InitialResources.first));
    }
}

void Step0TowersSpawnAction::Step() {
    if (GridUpgradeManager* grid = GridUpgradeManager::Instance()) {
        for (const int cell : m_cells) {
            grid->TryToUnlock(cell);
        }
    }
    TowerBuyManager* shop = TowerBuyManager::Instance();
    if (shop == nullptr) {
        return;
    }
    for (const int tower : m_towers) {
        shop->AddTower(tower);
    }
    // One call handles the whole batch queued above, after the cells have been opened; the default
    // lists give nine towers and nine cells.
    shop->ExecuteTowerBuy(0);
    shop->ResetBoughtTower();
}

void UnlockGridAction::Step() {
    if (GridUpgradeManager* grid = GridUpgradeManager::Instance()) {
        grid->TryToUnlock(m_cell);
    }
}

void UnlockGridUpgradeAction::Step() {
    GridUpgradeManager* grid = GridUpgradeManager::Instance();
    if (const GridCell* cell = m_cell.Get(); grid != nullptr && cell != nullptr) {
        grid->EnableOnlyOne(*cell);
    }
}

} // namespace bridgehold
