#include "src/enemies/EnemyCreator.h"

#include "engine/core/SceneObject.h"
#include "engine/ecs/World.h"
#include "src/combat/CombatWorld.h"
#include "src/enemies/EnemiesController.h"
#include "src/enemies/EnemiesExceptions.h"
#include "src/foundation/content/ContentImportManager.h"
#include "src/grid/GridManager.h"

#include <algorithm>
#include <cmath>

namespace bridgehold {
namespace {

constexpr const char* EnemiesTable = "Enemies";

// Before it first chooses again, an enemy walks until it is this far from its tower along the
// bridge; from there on it also closes in across the bridge.
constexpr float FirstChoiceDistance = 30.0f;
// Distances along the bridge count half when an enemy picks the tower it goes for.
constexpr float AlongBridgeScale = 0.5f;

} // namespace

EnemyCreator::EnemyCreator(int level) { m_enemy.Level = level; }

bool EnemyCreator::IsBomber() const {
    return std::find(m_bomberIds.begin(), m_bomberIds.end(), m_enemy.Level) != m_bomberIds.end();
}

void EnemyCreator::LoadData(int level) {
    const ContentImportManager& content = ContentImportManager::Instance();
    const std::string row = RowName(level);
    m_isBoss = content.GetDataInt(EnemiesTable, row, "isBoss") == 1;
    m_health.Value = content.GetDataInt(EnemiesTable, row, "hp");
    m_speed.Value = content.GetDataFloat(EnemiesTable, row, "speed");
    m_damage.Value = content.GetDataInt(EnemiesTable, row, "damage");
    const float attackTimer = content.GetDataFloat(EnemiesTable, row, "attackTimer");
    m_attackTimer = {attackTimer, attackTimer};
    m_distance.Value = content.GetDataFloat(EnemiesTable, row, "distance");
    m_probability = content.GetDataFloat(EnemiesTable, row, "probability");
    if (IsBomber()) {
        m_enemyBomberComponent.ExplosionRange = content.GetDataFloat(EnemiesTable, row, "explosionRange");
    }
    // The first goal's timer divides by the speed, and an enemy that cannot walk never arrives.
    if (!(m_speed.Value > 0) || !std::isfinite(m_speed.Value)) {
        throw EnemyKindException("Enemy " + row + " needs a speed above 0");
    }
}

engine::ecs::Entity EnemyCreator::Create(const glm::vec3& position) {
    engine::ecs::World& world = CombatWorld::GetWorld();
    const engine::ecs::Entity enemy = world.Create(m_archetype(world));
    world.Set(enemy, m_enemy);
    world.Set(enemy, m_speed);
    world.Set(enemy, m_health);
    world.Set(enemy, m_damage);
    // The timer starts run down, so an enemy strikes on its second frame with a target.
    world.Set(enemy, EnemiesAttackTimerComponent{0, m_attackTimer.OriginalValue});
    world.Set(enemy, Position{position});
    world.Set(enemy, m_distance);
    world.Set(enemy, EvennessCompontent{enemy.Index % 2 == 0});
    if (IsBomber()) {
        world.Add(enemy, m_enemyBomberComponent);
    }
    if (m_isBoss) {
        world.Add(enemy, BossEntity{});
    }

    EnemiesMoveComponent move{EnemiesController::InitPosition, engine::ecs::Entity::Null(), -1.0f};
    const GridManager* grid = GridManager::Initialized() ? GridManager::Instance() : nullptr;
    if (const engine::SceneObject* tower = grid != nullptr ? grid->GetTargetForEnemies(position, AlongBridgeScale)
                                                           : nullptr) {
        const glm::vec3 towerPosition = tower->GetTransform().Position();
        move.TargetPosition = EnemiesController::GetFloat2(towerPosition);
        move.TargetEntity = grid->GetChildEntityOfTower(*tower);
        move.Timer = (std::abs(position.z - towerPosition.z) - FirstChoiceDistance) / m_speed.Value;
    }
    world.Set(enemy, move);
    return enemy;
}

} // namespace bridgehold
