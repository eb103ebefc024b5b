#pragma once
#include "src/grid/GridUpgradeRepo.h"

#include <glm/vec4.hpp>

#include <span>

namespace bridgehold {

// The stone of a cell's platform shows what the cell has become: dark slate while locked, plain
// stone once open, then bronze, silver and gold as its upgrades pass the effectiveness thresholds,
// and a pale shine at the last one. Within a tier every level is a little brighter than the one
// before. `thresholds` are the grid's, in rising order of level.
glm::vec4 CellPlatformColor(int level, std::span<const Threshold> thresholds);

} // namespace bridgehold
