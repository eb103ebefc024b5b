/*
 * Builds the setting shared by tests of the game's flow, on top of the save fixture. The
 * constructor places two spawn-line flags, puts the managers on one scene object and the lose
 * screen on another, links them and runs one frame so that they start. Derived tests then act
 * through the protected pointers and place towers with DefenceOn.
 */
#pragma once
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderNames.h"
#include "src/crates/CrateDropManager.h"
#include "src/economy/OnlineIncomeManager.h"
#include "src/economy/PremiumShopManager.h"
#include "src/enemies/EnemiesReferenceManager.h"
#include "src/enemies/EnemiesRepo.h"
#include "src/enemies/QuadrantGrid.h"
#include "src/enemies/deaths/EnemiesDeathQueue.h"
#include "src/foundation/content/ContentSettings.h"
#include "src/game/GameplayManager.h"
#include "src/game/LoseScreenManagerUI.h"
#include "src/game/LoseScreenView.h"
#include "src/drone/QuickTimeEventManager.h"
#include "src/prestige/PrestigeManager.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/presentation/UIManager.h"
#include "src/shop/TowerBuyManager.h"
#include "src/shop/UnlockableManager.h"
#include "src/waves/Spawner.h"
#include "src/waves/WavesManager.h"
#include "tests/src/game/save/SaveFixture.h"

#include <memory>
#include <string>

namespace bridgehold::testing {

// The game as the gameplay manager meets it: the shipped tables and towers, a grid of four cells
// in one row, the save in the test's data folder, the enemies' managers, the wave manager, the
// income manager, the shop's and the crates' managers and a lose screen. The gameplay manager
// has started and loaded a fresh game.
class GameFlowTest : public SaveTest {
protected:
    // Tower ids for DefenceOn. Tests cast a tower made from kTurret to Turret, so that id has to
    // stay one of that type.
    static constexpr int kWall = 0;
    static constexpr int kTurret = 10;

    // The argument is the number of cells, so the cell numbers passed to DefenceOn run from 0 to
    // 3.
    GameFlowTest() : SaveTest(4) {
        Flag("LeftFlag", {-10, 0, -60});
        Flag("RightFlag", {10, 0, -60});
        engine::SceneObject& managers = m_engine.CreateObject("FlowManagers");
        auto& materials = managers.AddComponent<EnemiesReferenceManager>();
        // Fills the list to the count in the content settings, so the fixture follows that setting
        // without a number of its own.
        for (int i = 0; i < ContentSettings::Instance().NumberOfMaterials; ++i) {
            materials.m_materials.push_back(
                std::make_shared<engine::Material>(engine::ShaderNames::kSpriteSheet));
        }
        managers.AddComponent<QuadrantGrid>();
        m_deathQueue = &managers.AddComponent<EnemiesDeathQueue>();
        m_waves = &managers.AddComponent<WavesManager>();
        m_income = &managers.AddComponent<OnlineIncomeManager>();
        managers.AddComponent<UIManager>();
        m_references = &managers.AddComponent<GlobalReferenceManager>();
        m_shop = &managers.AddComponent<TowerBuyManager>();
        m_unlocks = &managers.AddComponent<UnlockableManager>();
        m_crates = &managers.AddComponent<CrateDropManager>();
        managers.AddComponent<PremiumShopManager>();
        managers.AddComponent<PrestigeManager>();
        managers.AddComponent<QuickTimeEventManager>();
        // Comes after the other managers, so they are already on the object when this one is
        // added.
        m_gameplay = &managers.AddComponent<GameplayManager>();

        engine::SceneObject& screen = m_engine.CreateObject("LoseScreenUi");
        m_loseScreen = &screen.AddComponent<LoseScreenManagerUI>();
        // The manager and the view of the lose screen sit on the same object, and the links are
        // set by hand before the first frame runs.
        m_loseScreen->m_loseScreen = engine::RefTo(screen.AddComponent<LoseScreenView>());
        m_references->m_loseScreen = engine::RefTo(*m_loseScreen);
        Frames(1);
    }

    // An unlocked cell holding a started tower of the id.
    Tower& DefenceOn(int cell, int id) {
        // Level 0 is the lowest open level and not the locked state, so this call opens the cell
        // before the tower is put on it.
        Cell(cell).SetLevel(0);
        return TowerOnCell(id, cell);
    }

    // These pointers are set in the constructor and do not own anything: the components belong to
    // their scene objects and must not be deleted here.
    EnemiesDeathQueue* m_deathQueue = nullptr;
    WavesManager* m_waves = nullptr;
    OnlineIncomeManager* m_income = nullptr;
    GlobalReferenceManager* m_references = nullptr;
    TowerBuyManager* m_shop = nullptr;
    UnlockableManager* m_unlocks = nullptr;
    CrateDropManager* m_crates = nullptr;
    GameplayManager* m_gameplay = nullptr;
    LoseScreenManagerUI* m_loseScreen = nullptr;

private:
    // Both flags carry the same tag; the name tells left from right.
    void Flag(const std::string& name, const glm::vec3& position) {
        engine::SceneObject& flag = m_engine.CreateObject(name);
        flag.SetTag("SpawnLineFlag");
        flag.GetTransform().SetPosition(position);
    }
};

} // namespace bridgehold::testing
