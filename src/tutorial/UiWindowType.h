#pragma once

namespace bridgehold {

// The windows and modes a tutorial step opens or waits for.
enum class UiWindowType { Shop = 0, PremiumShop = 1, PrestigePanel = 2, GridUpgrade = 3, RepairMode = 4 };

} // namespace bridgehold
