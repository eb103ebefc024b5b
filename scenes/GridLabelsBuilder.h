#pragma once
#include "engine/core/ObjectTemplate.h"

namespace engine {
class SceneObject;
}

namespace bridgehold {
class GridCell;
}

namespace bridgehold::scenes {

// The labels floating over the cells: a locked cell's price, an unlocked cell's upgrade, and the
// repair label of the tower standing on it.
engine::ObjectTemplate GridLockedLabelTemplate();
engine::ObjectTemplate GridUpgradeLabelTemplate();
// The places of the cell's labels and its repair label.
void AddCellLabels(GridCell& cell);

} // namespace bridgehold::scenes
