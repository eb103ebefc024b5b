#pragma once
#include <array>

namespace bridgehold {

// The game's sound effects, each an index into the sound manager's list of sources.
enum class Sound {
    CrateDestroy = 0,
    CrateDrop = 1,
    Error = 2,
    Explode = 3,
    GameOver = 4,
    QTEWindow = 5,
    TowerDestroy = 6,
    TowerMerge = 7,
    TurretShoot = 8,
    UIBuyUpgrade = 9,
    UITap = 10,
    UIWindowClose = 11,
    UIWindowOpen = 12,
    TeslaShoot = 13,
    MortarShoot = 14,
};

// The clip of each sound is registered under the sound's own name, in the order of the list.
constexpr std::array<const char*, 15> SoundNames{
    "CrateDestroy", "CrateDrop",     "Error",         "Explode",      "GameOver",
    "QTEWindow",    "TowerDestroy",  "TowerMerge",    "TurretShoot",  "UIBuyUpgrade",
    "UITap",        "UIWindowClose", "UIWindowOpen",  "TeslaShoot",   "MortarShoot",
};

enum class Music { Default = 0 };

} // namespace bridgehold
