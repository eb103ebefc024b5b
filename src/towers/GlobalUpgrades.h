#pragma once
#include "src/foundation/lifecycle/Singleton.h"

namespace bridgehold {

// The permanent multipliers bought in the prestige tree, grouped by what they change. They are
// read at the moment stats or costs are computed, so changing a field takes effect on the next
// refresh of whatever uses it.

struct TurretUpgrades {
    float DamageMultiplier = 1;
    float HealthMultiplier = 1;
    float AttackSpeedMultiplier = 1;
    float RangeMultiplier = 1;
};

struct WallUpgrades {
    float HealthMultiplier = 1;
};

struct MortarUpgrades {
    float DamageMultiplier = 1;
    float HealthMultiplier = 1;
    float RangeMultiplier = 1;
    float AttackRadiusMultiplier = 1;
    float AttackSpeedMultiplier = 1;
};

struct TeslaUpgrades {
    float DamageMultiplier = 1;
    float HealthMultiplier = 1;
    float AttackSpeedMultiplier = 1;
    float RangeMultiplier = 1;
    int AffectEnemiesAddition = 0;
};

struct GridUpgrade {
    float UnlockCostMultiplier = 1;
    float UpgradeCostMultiplier = 1;
    float EffectivenessMultiplier = 1;
    float EffectivenessAddition = 0;
};

struct DropUpgrade {
    float DropTimerMultiplier = 1;
    float DropTierChance = 0;
};

class GlobalUpgrades : public Singleton<GlobalUpgrades> {
public:
    TurretUpgrades Turret;
    WallUpgrades Wall;
    MortarUpgrades Mortar;
    TeslaUpgrades Tesla;
    float OfflineIncomeMultiplier = 1;
    float OnlineIncomeMultiplier = 1;
    GridUpgrade Grid;
    DropUpgrade Drop;
};

} // namespace bridgehold
