#pragma once
#include "engine/core/SceneObject.h"
#include "src/towers/ITowerEntityManager.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/grid/GridCell.h"
#include "src/grid/GridManager.h"
#include "src/grid/GridUpgradeRepo.h"
#include "src/towers/GlobalUpgrades.h"
#include "src/towers/Wall.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/src/foundation/content/ContentFixture.h"

#include <glm/vec3.hpp>

#include <string>

namespace bridgehold::testing {

// Eight cells' worth of prices: cell i unlocks for 10 × i (cell 0 is free), every upgrade level
// costs 10 × 2^(level − 1), and cell 1 starts two levels ahead. Effectiveness rises by 0.1 a
// level up to 10, by 0.05 up to 30, then no more.
inline const char* const TestGridTable =
    "Row,UnlockCost,UpgradeCost,UpgradeCostIncrease,LevelShift\n"
    "Types,Number,Number,Number,Number\n"
    "0,70,10,2,0\n1,60,10,2,0\n2,50,10,2,0\n3,40,10,2,0\n"
    "4,30,10,2,0\n5,20,10,2,0\n6,10,10,2,2\n7,0,10,2,0\n";
inline const char* const TestThresholdsTable =
    "Row,Level,Effectiveness\nTypes,Number,Number\n0,0,0.1\n1,10,0.05\n2,30,0.02\n";

// An engine with a wallet of 1000 gold, a grid manager and the test tables; cells and towers are
// made where the test wants them.
class GridTest : public engine::testing::EngineTest {
protected:
    explicit GridTest(const std::string& gridTable = TestGridTable) {
        LoadTables({{"Settings", "Setting,Value,SecondaryValue\nTypes,Number,Number\nInitialResources,1000,0\n"},
                    {"Grid", gridTable},
                    {"GridThresholds", TestThresholdsTable}});
        engine::SceneObject& managers = m_engine.CreateObject("Managers");
        m_wallet = &managers.AddComponent<ResourceManager>(1.0f);
        m_grid = &managers.AddComponent<GridManager>();
    }

    // A locked cell at `position`, as the scene's start-up leaves it.
    GridCell& LockedCell(int index, const glm::vec3& position) {
        engine::SceneObject& object = m_engine.CreateObject("Cell" + std::to_string(index));
        object.GetTransform().SetPosition(position);
        GridCell& cell = object.AddComponent<GridCell>();
        cell.Initialize(index);
        return cell;
    }
    GridCell& UnlockedCell(int index, const glm::vec3& position) {
        GridCell& cell = LockedCell(index, position);
        cell.Unlock();
        return cell;
    }

    // A wall that never starts (its object stays inactive), so it needs no combat world: the
    // grid only looks at where towers are and which cell holds them.
    Tower& TowerAt(const glm::vec3& position) {
        engine::SceneObject& object = m_engine.CreateObject("Tower" + std::to_string(++m_towers));
        object.SetActive(false);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<Wall>();
    }
    Tower& TowerOn(GridCell& cell) {
        Tower& tower = TowerAt(cell.Cell().GetTransform().Position());
        cell.SetObject(&tower.Object());
        return tower;
    }

    ResourceManager* m_wallet = nullptr;
    GridManager* m_grid = nullptr;
    int m_towers = 0;
};

} // namespace bridgehold::testing
