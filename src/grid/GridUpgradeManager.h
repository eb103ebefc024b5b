#pragma once
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "src/foundation/lifecycle/SceneSingleton.h"
#include "src/grid/GridUnlockNotificationListener.h"

#include <optional>
#include <vector>

namespace bridgehold {

class GridCell;

// Owns the complete list of the scene's cells, locked or not, and with it the cell index: a
// cell's place in that list, front row first. The save file keeps the grid as arrays in this
// order, so this manager is where the grid is written out and restored.
class GridUpgradeManager : public SceneSingleton<GridUpgradeManager> {
public:
    // Raised after every UpdateUpgrades.
    engine::Event<> OnGridUpgrade;
    // The labels a cell shows in the grid-upgrade mode, locked or unlocked.
    engine::ObjectTemplate m_gridLockedLabelView;
    engine::ObjectTemplate m_gridUpgradeLabelView;

    const engine::ObjectTemplate& GridLockedLabelView() const { return m_gridLockedLabelView; }
    const engine::ObjectTemplate& GridUpgradeLabelView() const { return m_gridUpgradeLabelView; }
    const GridUnlockNotificationListener& NotificationListener() const { return m_notificationListener; }

    // Every cell of the scene in cell-index order.
    std::vector<GridCell*> GridCells() const;
    int GetIdOfGrid(const GridCell& cell) const;
    void TryToUnlock(int cellId);
    void TryToLock(int cellId);

    void ShowUpgradeLabels();
    void HideUpgradeLabels();
    void ShowRepairLabels();
    void HideRepairLabels();
    // Every label shown, but only this cell's label takes taps.
    void EnableOnlyOne(const GridCell& cell);
    void SetAllLabelsInteraction(bool enabled);
    // Every cell takes the effectiveness of its level again and refreshes its view (after the
    // balance changed by more than a cell's own purchase), then OnGridUpgrade is raised.
    void UpdateUpgrades(bool withVisuals);
    // Every cell's levels per upgrade and label, after a change of gold or of the selector.
    void UpdateGridsView();

    // Unlocks every cell that costs nothing: the cells a game starts with, once it is loaded.
    void AddFreeCellsToGrid();

    // Per cell: its level + 1, so 0 is locked.
    std::vector<int> GetGridLevelsArray() const;
    // Per cell: the standing tower's id, or -1.
    std::vector<int> GetIdOfObjectsOnGridAsArray() const;
    // Per cell: the standing tower's health fraction, or 0.
    std::vector<float> GetTowersHealthArray() const;

    // An array longer than the grid, or an entry below 0 or past the last level, is reported and
    // changes nothing; a shorter one comes from a grid that has grown since, and leaves the new
    // cells locked.
    void LoadGridFromSaves(const std::optional<std::vector<int>>& levels);
    // Every cell's tower is replaced by the saved one. Arrays of another length than the grid are
    // reported and change nothing; an id without a template leaves its cell empty, and a health
    // fraction outside (0, 1] gives full health, both reported. A tower saved while no cell is
    // unlocked is reported and not placed: the load goes on. The grid sits below the waves, so
    // telling the wave manager that the grid changed is the caller's part.
    void LoadTowersFromSaves(const std::optional<std::vector<int>>& objectsOnGrid,
                             const std::optional<std::vector<float>>& towersHealth);

protected:
    // The scene's hooks wait until the whole scene is built, so every cell exists by now. Each
    // cell is given its index here, rather than asking for it when it starts, so the indices are
    // in place before anything can restore or price a cell.
    void OnAwake() override;
    engine::Task OnStart() override;
    void OnFinalize() override;

private:
    // Null, reported, for an index outside the grid.
    GridCell* CellAt(int cellId) const;

    std::vector<engine::Ref<GridCell>> m_totalCells;
    GridUnlockNotificationListener m_notificationListener;
};

} // namespace bridgehold
