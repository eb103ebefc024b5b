#pragma once
#include "engine/ecs/System.h"

namespace bridgehold {

// Walks every enemy a step towards its goal on the lane grid, choosing the goal again every
// 1.5 seconds: the tower it means to attack, or the back of the grid when none is left. A blocked
// enemy steps aside; an enemy blocked both ways waits.
//
// Main thread and one enemy after another: the first to claim a square wins it.
class EnemiesMoveSystem final : public engine::ecs::System {
public:
    // Seconds between two choices of the goal.
    static constexpr float ChoiceTimer = 1.5f;
    // Farther than this from its goal along the bridge, an enemy walks straight along it.
    static constexpr float StraightWalkDistance = 30.0f;
    // Enemies walk on the ground, just above it so that they are never hidden in it.
    static constexpr float WalkingHeight = 0.001f;

protected:
    void OnCreate(engine::ecs::World& world) override;
    void OnUpdate(engine::ecs::World& world) override;

private:
    engine::ecs::Query* m_enemies = nullptr;
    engine::ecs::Query* m_enemyPositions = nullptr;
    engine::ecs::Query* m_towerPositions = nullptr;
};

} // namespace bridgehold
