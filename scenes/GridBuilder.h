#pragma once

namespace engine {
class SceneObject;
}

namespace bridgehold::scenes {

// Rows and columns of cells in front of the bridge; the "Grid" table has one row per cell.
inline constexpr int GridColumns = 4;
inline constexpr int GridRows = 5;
// The cell on which the tutorial teaches upgrades; its first upgrade is priced for a new player.
inline constexpr int TutorialUpgradeCell = 13;

// The grid of the gameplay scene under `parent`: the grid managers, twenty cells whose front row
// faces the bridge (lowest z), and behind them the crate spawn point that takes the towers no
// cell has room for.
void BuildGrid(engine::SceneObject& parent);

} // namespace bridgehold::scenes
