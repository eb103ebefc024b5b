#pragma once

namespace bridgehold {

// What the content lets a save hold. A number past these is none a game can reach.
struct SaveBounds {
    // Tower ids run from 0 to TowerIds - 1.
    int TowerIds = 1;
    // A cell's level runs from 0 to MostCellLevel.
    int MostCellLevel = 0;
    // Enemy levels run from 0 to EnemyLevels - 1.
    int EnemyLevels = 1;
    int MostWaveNumber = 0;

    // The bounds of the game's own content.
    static SaveBounds FromContent();
};

} // namespace bridgehold
