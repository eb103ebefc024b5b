/*
 * Moves the enemies in two passes over one shared lane grid. The parallel pass renews a goal whose
 * timer has run out, aims a step at it, and either writes the position at once or queues a claim.
 * Draining the queue then asks the grid for one square after another, so a claim sees the squares
 * taken by those before it. The drain must follow the parallel pass, since it reads the positions
 * that pass left alone.
 */
#include "src/enemies/EnemiesMoveSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/combat/components/TowerEntityComponents.h"
#include "src/enemies/EnemiesController.h"
#include "src/enemies/QuadrantGrid.h"
#include "src/grid/GridManager.h"
#include "src/presentation/GlobalReferenceManager.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <optional>

namespace bridgehold {
namespace {

// Distances along the bridge count half when an enemy picks the tower it goes for, so enemies
// spread over the front of the defence rather than all making for its middle.
constexpr float AlongBridgeScale = 0.5f;

// The second ground coordinate is the world's z; whatever height the position had is replaced.
void StandOn(Position& position, const glm::vec2& ground) {
    position.Value = {ground.x, EnemiesMoveSystem::WalkingHeight, ground.y};
}

} // namespace

void EnemiesMoveSystem::OnCreate(engine::ecs::World& world) {
    m_enemies = &AddQuery(world.CreateQuery()
                              .All<EnemyEntity, EnemiesMoveComponent, Position, SpeedComponent, EvennessCompontent>());
    // Only the counts of this query and the next are used, to size the lane grid before the walk.
    m_enemyPositions = &AddQuery(world.CreateQuery().All<Position, EnemyEntity>());
    m_towerPositions = &AddQuery(world.CreateQuery().All<Position, ParentComponent>());
}

void EnemiesMoveSystem::OnUpdate(engine::ecs::World&) {
    if (!QuadrantGrid::Initialized()) {
        return;  // no bridge to walk on
    }
    QuadrantGrid& lanes = *QuadrantGrid::Instance();
    lanes.ResizeIfNessesery(static_cast<int>(m_enemyPositions->Count() + m_towerPositions->Count()));
    const float dt = engine::Time::DeltaTime();

    const GridManager* grid = GridManager::Initialized() ? GridManager::Instance() : nullptr;
    // Goals and the back of the grid are fetched once, before the parallel pass, so the worker
    // threads only read these locals.
    const EnemyGoals goals = grid != nullptr ? grid->GetGoalsForEnemies() : EnemyGoals{};
    const engine::SceneObject* crateSpawnPoint =
        GlobalReferenceManager::Initialized() ? GlobalReferenceManager::Instance()->CrateSpwn() : nullptr;
    const std::optional<glm::vec2> backOfGrid =
        crateSpawnPoint != nullptr
            ? std::optional(EnemiesController::GetFloat2(crateSpawnPoint->GetTransform().Position()))
            : std::nullopt;

    m_enemies->ForEachParallel([&](EnemiesMoveComponent& move, Position& position, const SpeedComponent& speed,
                                   const EvennessCompontent& evenness) {
        const glm::vec2 current = EnemiesController::GetFloat2(position.Value);
        // An enemy created without a tower to go for starts at −1, so it chooses on its first
        // update.
        if (move.Timer < 0) {
            if (const EnemyGoals::Goal* tower = goals.Nearest(position.Value, AlongBridgeScale)) {
                move.TargetEntity = tower->childEntity;
                move.TargetPosition = EnemiesController::GetFloat2(tower->position);
            } else {
                move.TargetEntity = engine::ecs::Entity::Null();
                // A scene without a crate spawn point leaves the old goal; the scene always has one.
                if (backOfGrid) {
                    move.TargetPosition = *backOfGrid;
                }
            }
            move.Timer = ChoiceTimer;
        }

        glm::vec2 aim = move.TargetPosition;
        // Far from the goal the enemy keeps its own x; nearer, it aims a quarter of the way
        // across. From x = 8 with the goal at x = 0, the aim is (0 + 24) / 4 = 6.
        aim.x = std::abs(move.TargetPosition.y - current.y) > StraightWalkDistance
                    ? current.x
                    : (move.TargetPosition.x + 3 * current.x) / 4;
        move.Timer -= dt;

        // Standing on the aim point gives no direction (NaN), which both steps refuse.
        const glm::vec2 direction = (aim - current) / glm::length(aim - current);
        const float step = speed.Value * dt;
        const glm::vec2 ahead = current + step * direction;
        const int here = QuadrantGrid::GetHashKeyFromPosition(current);
        const int aheadKey = lanes.SquareOfStep(ahead);
        if (aheadKey == here) {
            StandOn(position, ahead);
            return;
        }
        const glm::vec2 aside = current + step * EnemiesController::GetSidePosition(direction, evenness.Value);
        const int asideKey = lanes.SquareOfStep(aside);
        // With the way ahead off the bridge, the way aside alone decides: inside the enemy's own
        // square it is taken, and off the bridge as well the enemy stands still. A way aside into
        // another square still has to be claimed.
        if (aheadKey == QuadrantGrid::OffBridge && (asideKey == here || asideKey == QuadrantGrid::OffBridge)) {
            StandOn(position, asideKey == here ? aside : current);
            return;
        }
        // The claim points at the position component itself, so the queue must be drained before
        // anything moves or removes that component.
        m_claims.Emplace(&position, ahead, aside, aheadKey, asideKey);
    });

    m_claims.Drain([&lanes](const Claim& claim) {
        const glm::vec2 current = EnemiesController::GetFloat2(claim.position->Value);
        const int here = QuadrantGrid::GetHashKeyFromPosition(current);
        // The second request is made only when the first is refused, so an enemy that gets its way
        // ahead never asks for the square aside.
        StandOn(*claim.position, lanes.MoveIfPossible(here, claim.aheadKey)   ? claim.ahead
                                 : lanes.MoveIfPossible(here, claim.asideKey) ? claim.aside
                                                                              : current);
    });
}

} // namespace bridgehold
