/*
 * Works out the sidestep of a blocked enemy, and carries out each crowd-wide order by creating a
 * system in the combat world that does its work in OnCreate.
 */
#include "src/enemies/EnemiesController.h"

#include "engine/ecs/World.h"
#include "src/combat/CombatWorld.h"
#include "src/enemies/GoEnemiesForwardSystem.h"
#include "src/enemies/KillAllSystem.h"

namespace bridgehold {
namespace {

constexpr float SidestepPace = 0.3f;

} // namespace

glm::vec2 EnemiesController::GetSidePosition(const glm::vec2& direction, bool evenness) {
    // For direction (0, 1) the left turn gives (−0.3, 0) and the right turn (0.3, 0).
    return SidestepPace * ((evenness ? m_turnLeft2D : m_turnRight2D) * direction);
}

void EnemiesController::MoveEnemiesForward() { CombatWorld::GetWorld().CreateSystem<GoEnemiesForwardSystem>(); }

void EnemiesController::KillAll() { CombatWorld::GetWorld().CreateSystem<KillAllSystem>(); }

} // namespace bridgehold
