#pragma once
#include "engine/core/SceneObject.h"
#include "engine/ecs/World.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderNames.h"
#include "src/combat/CombatWorld.h"
#include "src/frame/FrameOrder.h"
#include "src/towers/ParentingSystem.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/enemies/EnemiesReferenceManager.h"
#include "src/enemies/EnemiesRepo.h"
#include "src/enemies/EnemiesShuffle.h"
#include "src/enemies/EnemyCreator.h"
#include "src/enemies/QuadrantGrid.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/grid/GridCell.h"
#include "src/grid/GridManager.h"
#include "src/grid/GridUpgradeRepo.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/towers/GlobalUpgrades.h"
#include "src/towers/Wall.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/src/foundation/content/ContentFixture.h"
#include "tests/src/grid/GridFixture.h"

#include <glm/vec3.hpp>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace bridgehold::testing {

// One row of a test "Enemies" table; an empty text cell is a cell without a value.
struct EnemyKindRow {
    int level = 0;
    int isBoss = 0;
    int hp = 100;
    float speed = 2;
    int damage = 10;
    float attackTimer = 1;
    float distance = 5;
    float probability = 0.5f;
    std::string explosionRange;
    float width = 1.2f;
    float height = 1.5f;
    float bottomOffset = 0.1f;
    int frames = 8;
    int materialId = 0;
    float runAnimTimerRatio = 0.3f;
    float attackAnimTimerRatio = 0.4f;
    float xShift = 0;
    float yShift = 0.5f;
    float zShift = -0.2f;
};

inline std::string EnemiesTable(const std::vector<EnemyKindRow>& rows) {
    std::ostringstream csv;
    csv << "Enemy,isBoss,hp,speed,damage,attackTimer,distance,probability,explosionRange,width,height,"
           "bottomOffset,frames,materialId,runAnimTimerRatio,attackAnimTimerRatio,xShift,yShift,zShift\n"
           "Types,Number,Number,Number,Number,Number,Number,Number,Number,Number,Number,Number,Number,Number,"
           "Number,Number,Number,Number,Number\n";
    for (const EnemyKindRow& r : rows) {
        csv << r.level << ',' << r.isBoss << ',' << r.hp << ',' << r.speed << ',' << r.damage << ',' << r.attackTimer
            << ',' << r.distance << ',' << r.probability << ',' << r.explosionRange << ',' << r.width << ','
            << r.height << ',' << r.bottomOffset << ',' << r.frames << ',' << r.materialId << ','
            << r.runAnimTimerRatio << ',' << r.attackAnimTimerRatio << ',' << r.xShift << ',' << r.yShift << ','
            << r.zShift << '\n';
    }
    return csv.str();
}

// Levels 0 to 12 of plain kinds, bombers at 9 and 12.
inline std::vector<EnemyKindRow> PlainKinds() {
    std::vector<EnemyKindRow> rows;
    for (int level = 0; level <= 12; ++level) {
        EnemyKindRow row;
        row.level = level;
        if (level == 9 || level == 12) {
            row.explosionRange = std::to_string(level / 3);
        }
        rows.push_back(row);
    }
    return rows;
}

// The gameplay scene as the enemies meet it: a combat world, the grid, a bridge from x = −10 to
// x = 10 between two spawn-line flags at z = −60, the crate spawn point behind the grid at z = 12,
// and two enemy materials. Towers stand on cells without a tower manager, so the world's parenting
// (which would destroy their unregistered child entities) is off; systems under test are added
// to the simulation pass by the test.
class EnemiesTest : public engine::testing::EngineTest {
protected:
    static constexpr float LeftEdge = -10;
    static constexpr float RightEdge = 10;
    static constexpr glm::vec3 CratePosition{0, 0, 12};

    explicit EnemiesTest(const std::vector<EnemyKindRow>& kinds = PlainKinds()) {
        LoadTables({{"Enemies", EnemiesTable(kinds)},
                    {"Settings", "Setting,Value,SecondaryValue\nTypes,Number,Number\nInitialResources,1000,0\n"
                                 "NumberOfMaterials,2,\n"},
                    {"Grid", TestGridTable},
                    {"GridThresholds", TestThresholdsTable}});
        Flag("LeftFlag", {LeftEdge, 0, -60});
        Flag("RightFlag", {RightEdge, 0, -60});
        engine::SceneObject& crate = m_engine.CreateObject("CrateSpawnPoint");
        crate.GetTransform().SetPosition(CratePosition);

        engine::SceneObject& managers = m_engine.CreateObject("Managers");
        managers.AddComponent<ResourceManager>(1.0f);
        managers.AddComponent<CombatWorld>(BuildFrameOrder);
        m_grid = &managers.AddComponent<GridManager>();
        m_lanes = &managers.AddComponent<QuadrantGrid>();
        managers.AddComponent<GlobalReferenceManager>().SetCrateSpwn(crate);
        m_materials = &managers.AddComponent<EnemiesReferenceManager>();
        for (int i = 0; i < 2; ++i) {
            m_materials->m_materials.push_back(std::make_shared<engine::Material>(engine::ShaderNames::kSpriteSheet));
        }
        // Each test runs just the systems it adds, in the game's own order.
        HoldStill(World().Simulation());
    }

    static engine::ecs::World& World() { return CombatWorld::GetWorld(); }

    // Every system of the frame order off; the groups stay on so a switched-on member runs.
    static void HoldStill(const engine::ecs::SystemGroup& group) {
        for (engine::ecs::System* system : group.Systems()) {
            if (auto* inner = dynamic_cast<engine::ecs::SystemGroup*>(system)) {
                HoldStill(*inner);
            } else {
                system->SetEnabled(false);
            }
        }
    }
    template <class S>
    static S* Find(const engine::ecs::SystemGroup& group) {
        for (engine::ecs::System* system : group.Systems()) {
            if (auto* found = dynamic_cast<S*>(system)) {
                return found;
            }
            if (auto* inner = dynamic_cast<engine::ecs::SystemGroup*>(system)) {
                if (S* nested = Find<S>(*inner)) {
                    return nested;
                }
            }
        }
        return nullptr;
    }

    // Switches on the game's system of type S, or adds one if the frame order has none.
    template <class S>
    S& AddSystem() {
        if (S* existing = Find<S>(World().Simulation())) {
            existing->SetEnabled(true);
            return *existing;
        }
        S& system = World().CreateSystem<S>();
        World().Simulation().Add(system);
        return system;
    }

    engine::ecs::Entity Spawn(int level, const glm::vec3& position) {
        return EnemiesRepo::Instance()[level].Create(position);
    }

    // A wall on an unlocked cell at `position`, with its child entity and its block on the lanes.
    Tower& TowerAt(const glm::vec3& position) {
        const int index = m_towers++;
        engine::SceneObject& cellObject = m_engine.CreateObject("Cell" + std::to_string(index));
        cellObject.GetTransform().SetPosition(position);
        GridCell& cell = cellObject.AddComponent<GridCell>();
        cell.Initialize(index);
        cell.Unlock();
        engine::SceneObject& towerObject = m_engine.CreateObject("Tower" + std::to_string(index));
        towerObject.SetActive(false);
        towerObject.GetTransform().SetPosition(position);
        Tower& tower = towerObject.AddComponent<Wall>();
        cell.SetObject(&towerObject);
        tower.SetChildEntity();
        return tower;
    }

    template <class T>
    T& Get(engine::ecs::Entity entity) {
        return World().Get<T>(entity);
    }

    GridManager* m_grid = nullptr;
    QuadrantGrid* m_lanes = nullptr;
    EnemiesReferenceManager* m_materials = nullptr;
    int m_towers = 0;

private:
    void Flag(const std::string& name, const glm::vec3& position) {
        engine::SceneObject& flag = m_engine.CreateObject(name);
        flag.SetTag("SpawnLineFlag");
        flag.GetTransform().SetPosition(position);
    }
};

} // namespace bridgehold::testing
