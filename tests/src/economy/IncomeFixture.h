/*
 * Sets up the part of the game that turns tower damage and enemy deaths into gold, for the income
 * tests to build on. The constructor makes the wallet and the cells first, then the managers that
 * use them, then the label, and runs one frame so that all have started. Tests then put towers on
 * cells with TowerOnCell and read the income manager, the wallet or the label.
 */
#pragma once
#include "engine/render/Material.h"
#include "engine/render/ShaderNames.h"
#include "engine/ui/Text.h"
#include "src/economy/DPSView.h"
#include "src/economy/OnlineIncomeManager.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/enemies/EnemiesReferenceManager.h"
#include "src/enemies/EnemiesRepo.h"
#include "src/enemies/deaths/EnemiesDeathQueue.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/grid/GridCell.h"
#include "src/grid/GridManager.h"
#include "src/grid/GridUpgradeManager.h"
#include "src/grid/GridUpgradeRepo.h"
#include "tests/src/towers/TowerFixture.h"

#include <memory>
#include <string>

namespace bridgehold::testing {

// The shipped tables and towers, a wallet, four unlocked cells in a row, the enemies' materials
// and death queue, and a started income manager with its label.
class IncomeTest : public TowerTest {
protected:
    static constexpr int kCells = 4;

    IncomeTest() {
        engine::SceneObject& managers = m_engine.CreateObject("IncomeManagers");
        m_wallet = &managers.AddComponent<ResourceManager>(1.0f);
        managers.AddComponent<GridManager>();
        for (int i = 0; i < kCells; ++i) {
            engine::SceneObject& cell = m_engine.CreateObject("Cell" + std::to_string(i));
            cell.GetTransform().SetPosition({2.0f * static_cast<float>(i), 0, 0});
            cell.AddComponent<GridCell>();
        }
        // Added once the cells exist, since its GridCells() list is walked at once and TowerOnCell
        // looks cells up in it.
        m_gridUpgrades = &managers.AddComponent<GridUpgradeManager>();
        for (GridCell* cell : m_gridUpgrades->GridCells()) {
            cell->SetLevel(0);
        }
        auto& materials = managers.AddComponent<EnemiesReferenceManager>();
        // One material for each number up to the content's setting, so a lookup below that count
        // finds an entry.
        for (int i = 0; i < ContentSettings::Instance().NumberOfMaterials; ++i) {
            materials.m_materials.push_back(
                std::make_shared<engine::Material>(engine::ShaderNames::kSpriteSheet));
        }
        m_deathQueue = &managers.AddComponent<EnemiesDeathQueue>();
        m_income = &managers.AddComponent<OnlineIncomeManager>();
        engine::SceneObject& label = m_engine.CreateObject("DPS");
        m_text = &label.AddComponent<engine::Text>();
        m_view = &label.AddComponent<DPSView>();
        // The view gets its text by hand and is then made known through GlobalReferenceManager;
        // without these two links an income change would have no label to show on.
        m_view->m_damagePerSecondText = engine::RefTo(*m_text);
        managers.AddComponent<GlobalReferenceManager>().m_dpsView = engine::RefTo(*m_view);
        Frames(1);
    }

    // A started tower standing on the cell.
    Tower& TowerOnCell(int id, int cell) {
        Tower& tower = InitializedTower(id);
        // The checked at() throws for a cell outside 0 to 3, and a negative number turns into a
        // huge index that throws as well.
        m_gridUpgrades->GridCells().at(static_cast<std::size_t>(cell))->SetObject(&tower.Object());
        // Lets the tower take its place before the caller reads its stats.
        Frames(1);
        return tower;
    }

    ResourceManager* m_wallet = nullptr;
    GridUpgradeManager* m_gridUpgrades = nullptr;
    EnemiesDeathQueue* m_deathQueue = nullptr;
    OnlineIncomeManager* m_income = nullptr;
    engine::Text* m_text = nullptr;
    DPSView* m_view = nullptr;
};

} // namespace bridgehold::testing
