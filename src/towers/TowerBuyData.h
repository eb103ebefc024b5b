#pragma once
#include "src/foundation/currency/Gold.h"

namespace bridgehold {

// What the tower shop needs of a tower id.
struct TowerBuyData {
    bridgehold::Gold Cost;
    float CostIncrease = 1;
    int UnlockAfter = 0;
};

} // namespace bridgehold
