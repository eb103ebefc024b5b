#pragma once
#include "engine/core/Files.h"
#include "src/enemies/EnemiesShuffle.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/game/save/SaveUtility.h"
#include "src/grid/GridCell.h"
#include "src/grid/GridManager.h"
#include "src/grid/GridUpgradeManager.h"
#include "src/grid/GridUpgradeRepo.h"
#include "tests/src/towers/TowerFixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace bridgehold::testing {

// The shipped tables and tower templates, a wallet, and a grid of `cells` locked cells in rows
// of four (cell i at x = 2 (i mod 4), z = 2 (i div 4)) under a grid upgrade manager. The save
// utility is made fresh in the test's own data folder.
class SaveTest : public TowerTest {
protected:
    using Json = nlohmann::ordered_json;

    explicit SaveTest(int cells = 8) {
        engine::SceneObject& managers = m_engine.CreateObject("SaveManagers");
        m_wallet = &managers.AddComponent<ResourceManager>(1.0f);
        m_grid = &managers.AddComponent<GridManager>();
        for (int i = 0; i < cells; ++i) {
            engine::SceneObject& cell = m_engine.CreateObject("Cell" + std::to_string(i));
            cell.GetTransform().SetPosition({2.0f * static_cast<float>(i % 4), 0, 2.0f * static_cast<float>(i / 4)});
            cell.AddComponent<GridCell>();
        }
        m_gridUpgrades = &m_engine.CreateObject("GridUpgradeManager").AddComponent<GridUpgradeManager>();
    }

    GridCell& Cell(int index) const { return *m_gridUpgrades->GridCells().at(static_cast<std::size_t>(index)); }

    // A started tower standing on the cell, which must be unlocked.
    Tower& TowerOnCell(int id, int cell) {
        Tower& tower = InitializedTower(id);
        Cell(cell).SetObject(&tower.Object());
        return tower;
    }

    std::filesystem::path SavePath() const { return m_folder / SaveUtility::FileName; }
    // The first copy of a save the game could not take as it stood.
    std::filesystem::path BrokenPath() const { return m_folder / "data.json.broken"; }

    // A save of a finished tutorial with the given members on top.
    void WriteSave(const Json& members) const {
        Json save{{"Version", "1.0.0"}, {"TutorialStep", 12}, {"isTutorialCompleted", true}};
        save.update(members);
        engine::WriteFileAtomically(SavePath(), save.dump());
    }
    Json ReadSave() const { return Json::parse(engine::ReadWholeFile(SavePath()).value()); }

    ResourceManager* m_wallet = nullptr;
    GridManager* m_grid = nullptr;
    GridUpgradeManager* m_gridUpgrades = nullptr;
};

} // namespace bridgehold::testing
