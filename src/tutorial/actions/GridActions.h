#pragma once
#include "engine/core/Ref.h"
#include "src/tutorial/CustomAction.h"

#include <vector>

namespace bridgehold {

class GridCell;

// Locks the listed cells again and gives the player the starting gold.
class ResetGridAction : public CustomAction {
public:
    std::vector<int> m_cells{8, 9, 10, 11, 12, 13, 14, 15};

protected:
    void Step() override;
};

// Opens the listed cells and puts the listed towers on them, as if bought and placed at once;
// the purchases do not raise the shop's prices.
class Step0TowersSpawnAction : public CustomAction {
public:
    std::vector<int> m_towers{0, 0, 0, 10, 10, 10, 20, 20, 30};
    std::vector<int> m_cells{9, 10, 11, 12, 13, 14, 15, 16, 19};

protected:
    void Step() override;
};

class UnlockGridAction : public CustomAction {
public:
    int m_cell = 0;

protected:
    void Step() override;
};

// Only this cell's label takes a tap in the grid-upgrade mode.
class UnlockGridUpgradeAction : public CustomAction {
public:
    engine::Ref<GridCell> m_cell;

protected:
    void Step() override;
};

} // namespace bridgehold
