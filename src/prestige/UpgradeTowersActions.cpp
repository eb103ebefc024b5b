/*
 * Scales the shared tower multipliers in place for the prestige actions and asks the grid to apply
 * its upgrades again. The multiplying functions refresh nothing themselves, so RefreshGrid has to
 * follow them before the towers recompute their values.
 */
#include "src/prestige/UpgradeTowersActions.h"

#include "src/grid/GridUpgradeManager.h"
#include "src/towers/GlobalUpgrades.h"

namespace bridgehold::UpgradeTowersActions {

void UpgradeAllHp(float multiplier) {
    GlobalUpgrades& upgrades = GlobalUpgrades::Instance();
    for (float* field : {&upgrades.Turret.HealthMultiplier, &upgrades.Mortar.HealthMultiplier,
                         &upgrades.Wall.HealthMultiplier, &upgrades.Tesla.HealthMultiplier}) {
        MultiplyCustomField(*field, multiplier);
    }
}

// Three fields against four for health: the wall's damage is not scaled here.
void UpgradeAllDmg(float multiplier) {
    GlobalUpgrades& upgrades = GlobalUpgrades::Instance();
    for (float* field : {&upgrades.Turret.DamageMultiplier, &upgrades.Mortar.DamageMultiplier,
                         &upgrades.Tesla.DamageMultiplier}) {
        MultiplyCustomField(*field, multiplier);
    }
}

// Calls compound: 1.5 applied twice leaves the field at 2.25 times its first value.
void MultiplyCustomField(float& field, float multiplier) { field *= multiplier; }

void RefreshGrid() {
    if (GridUpgradeManager* grid = GridUpgradeManager::Instance()) {
        grid->UpdateUpgrades(true);
    }
}

} // namespace bridgehold::UpgradeTowersActions
