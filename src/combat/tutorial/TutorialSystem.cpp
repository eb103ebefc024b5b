/*
 * While switched on, compares the towers with the enemy positions gathered at the start of the
 * update and reports one tower that has an enemy in range. The system switches itself off before
 * it raises the event, so a listener that switches it on again during the call is not overruled.
 */
#include "src/combat/tutorial/TutorialSystem.h"

#include "engine/ecs/World.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/combat/components/TowerEntityComponents.h"

#include <glm/geometric.hpp>

namespace bridgehold {

void TutorialSystem::OnCreate(engine::ecs::World& world) {
    m_enemies = &AddQuery(world.CreateQuery().All<EnemyEntity, Position>());
    m_towers = &AddQuery(world.CreateQuery().All<ParentComponent, AttackRangeComponent, Position>());
    SetEnabled(false);
}

void TutorialSystem::OnUpdate(engine::ecs::World& /*world*/) {
    m_enemyPositions.clear();
    m_enemies->ForEach([&](const Position& position) { m_enemyPositions.push_back(position.Value); });
    engine::ecs::Entity reported;
    // The last tower in the world's order wins, so the report is the same on every run.
    m_towers->ForEach([&](engine::ecs::Entity tower, const AttackRangeComponent& range, const Position& position) {
        for (const glm::vec3& enemy : m_enemyPositions) {
            // Strictly nearer than the range, as in automatic targeting: an enemy exactly at the
            // range does not count.
            if (glm::distance(enemy, position.Value) < range.MaxRange) {
                reported = tower;
                // Ends the search for this tower only; the walk goes on, and a later tower may
                // replace the report.
                return;
            }
        }
    });
    if (reported != engine::ecs::Entity{}) {
        SetEnabled(false);
        OnEnemyInRange.Invoke(reported);
    }
}

} // namespace bridgehold
