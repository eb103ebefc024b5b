#include "src/frame/FrameOrder.h"
#include "tests/src/enemies/Battlefield.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/ecs/World.h"
#include "engine/render/Camera.h"
#include "scenes/BridgeBuilder.h"
#include "scenes/EffectsBuilder.h"
#include "scenes/EnemiesBuilder.h"
#include "scenes/GridBuilder.h"
#include "scenes/templates/MortarBulletTemplates.h"
#include "scenes/templates/TowerTemplates.h"
#include "src/camera/CameraManager.h"
#include "src/combat/CombatWorld.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/combat/damage/DamageQueue.h"
#include "src/interaction/TargetingManager.h"
#include "src/enemies/EnemiesRepo.h"
#include "src/enemies/EnemiesShuffle.h"
#include "src/enemies/EnemyCreator.h"
#include "src/enemies/QuadrantGrid.h"
#include "src/enemies/deaths/EnemiesDeathQueue.h"
#include "src/enemies/rendering/BossHpBarOffsetRepo.h"
#include "src/enemies/rendering/EnemiesRenderDict.h"
#include "src/foundation/content/ContentImportManager.h"
#include "src/foundation/content/ContentSettings.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/grid/GridCell.h"
#include "src/grid/GridManager.h"
#include "src/grid/GridUpgradeRepo.h"
#include "src/towers/GlobalUpgrades.h"
#include "src/towers/Tower.h"
#include "src/towers/TowerImportManager.h"
#include "src/towers/TowerManager.h"
#include "src/towers/UpgradeValues.h"

#include <array>
#include <system_error>
#include <utility>

namespace bridgehold::testing {
namespace {

// Tower ids on the cells, front row first, each row from left to right: walls of two levels take
// the blows in front, turrets, teslas and mortars of a few levels stand behind them, the mortars
// mostly at the back, from where they still reach past the walls.
constexpr std::array<int, scenes::GridRows * scenes::GridColumns> TowerIds{
    2,  4,  4,  2,   //
    12, 31, 31, 12,  //
    14, 21, 21, 14,  //
    33, 11, 11, 33,  //
    22, 24, 30, 22,  //
};
// A wave's mix: plain kinds of the first levels, and every seventh enemy a bomber.
constexpr std::array<int, 7> Kinds{0, 1, 2, 3, 4, 6, 9};
constexpr int Boss = 5;
constexpr int EnemiesPerBoss = 1000;
// Enemies spread out no nearer than this to the front row, outside the walls' lane blocks.
constexpr float FrontClearance = 4;
// Towers are made after the managers have imported their stats, and enemies only once the towers'
// entities are complete and their grid bonus has landed.
constexpr int FramesToStartManagers = 1;
constexpr int FramesToStartTowers = 3;


void BuildManagers() {
    engine::SceneObject& managers = engine::CreateObject("Managers");
    managers.AddComponent<ResourceManager>();
    managers.AddComponent<CombatWorld>(BuildFrameOrder);
    managers.AddComponent<TowerImportManager>();
    managers.AddComponent<TowerManager>().SetTowerTemplates(scenes::TowerTemplateNames());
    managers.AddComponent<DamageQueue>();
    managers.AddComponent<TargetingManager>();
    managers.AddComponent<EnemiesDeathQueue>();
    scenes::BuildEnemyMaterials(managers);
    scenes::BuildMortarBullets(managers);
}

// High behind the grid, looking down the bridge: the enemies' quads turn to face it.
void BuildCamera() {
    engine::SceneObject& view = engine::CreateObject("MainCamera");
    view.SetTag("MainCamera");
    view.GetTransform().SetPosition({0, 30, 24});
    view.GetTransform().LookAt({0, 0, -14});
    view.AddComponent<engine::Camera>();
    view.AddComponent<CameraManager>().SetCamera(view);
}

} // namespace

Battlefield::CleanSlate::CleanSlate(std::filesystem::path dataFolder) : folder(std::move(dataFolder)) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

Battlefield::CleanSlate::~CleanSlate() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

Battlefield::Battlefield(const std::filesystem::path& dataFolder, std::uint64_t seed, std::size_t workers, Effects effects)
    : m_slate(dataFolder), m_engine(engine::EngineConfig{m_slate.folder, seed}), m_renderer(m_engine, m_backend) {
    m_engine.Scenes().CreateScene("Battlefield");
    scenes::RegisterTowerTemplates();
    scenes::RegisterMortarBulletTemplates();
    BuildManagers();
    World().SetWorkerCount(workers);
    engine::SceneObject& battlefield = engine::CreateObject("Battlefield");
    scenes::BuildGrid(battlefield);
    scenes::BuildBridge(battlefield, *battlefield.FindChild("CrateSpawnPoint"));
    BuildCamera();
    if (effects == Effects::On) {
        scenes::BuildEffects(nullptr);
    }
    m_spawnLineZ = m_engine.FindObjectsWithTag("SpawnLineFlag").front()->GetTransform().Position().z;
    for (int i = 0; i < FramesToStartManagers; ++i) {
        Frame();
    }
    PlaceTowers();
    for (int i = 0; i < FramesToStartTowers; ++i) {
        Frame();
    }
}

void Battlefield::PlaceTowers() {
    const std::vector<GridCell*> cells =
        m_engine.FindObject("Battlefield")->FindChild("Grid")->GetComponentsInChildren<GridCell>(true);
    for (std::size_t index = 0; index < cells.size(); ++index) {
        cells[index]->Initialize(static_cast<int>(index));
        cells[index]->Unlock();
    }
    GridManager& grid = *GridManager::Instance();
    for (const GridCell* cell : grid.GetListOfCells()) {
        const glm::vec3 position = cell->Cell().GetTransform().Position();
        const int id = TowerIds[static_cast<std::size_t>(cell->Index())];
        grid.SnapToGrid(TowerManager::Instance()->InstantiateTower(id, false), position, false);
    }
    m_frontRowZ = grid.GetListOfCells().front()->Cell().GetTransform().Position().z;
}

void Battlefield::Spawn(int ordinal, float z) {
    const QuadrantGrid& lanes = *QuadrantGrid::Instance();
    // Strictly inside the bridge's sides, where the lane grid lets an enemy step.
    const float x = engine::Random::Range(lanes.LeftSideOfBridgeX() + 0.5f, lanes.RightSideOfBridgeX() - 0.5f);
    const int kind = ordinal % EnemiesPerBoss == EnemiesPerBoss - 1
                         ? Boss
                         : Kinds[static_cast<std::size_t>(ordinal) % Kinds.size()];
    EnemiesRepo::Instance()[kind].Create({x, 0, z});
}

void Battlefield::SpreadEnemies(int count) {
    for (int i = 0; i < count; ++i) {
        Spawn(m_spawned++, engine::Random::Range(m_spawnLineZ, m_frontRowZ - FrontClearance));
    }
}

void Battlefield::Reinforce(int count) {
    for (int living = LivingEnemies(); living < count; ++living) {
        Spawn(m_spawned++, m_spawnLineZ);
    }
}

void Battlefield::RepairTowers() {
    for (Tower* tower : GridManager::Instance()->GetListOfTowers()) {
        tower->SetCurrentHealthPercent(1);
    }
}

engine::ecs::World& Battlefield::World() { return CombatWorld::GetWorld(); }

int Battlefield::LivingEnemies() {
    int living = 0;
    World().CreateQuery().All<EnemyEntity, HealthComponent>().ForEach([&living](const HealthComponent& health) {
        living += health.Value > 0 ? 1 : 0;
    });
    return living;
}

} // namespace bridgehold::testing
