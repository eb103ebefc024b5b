#pragma once
#include "engine/ecs/System.h"
#include "engine/ecs/WriteQueue.h"

#include <glm/vec2.hpp>

namespace bridgehold {

struct Position;

// Walks every enemy a step towards its goal on the lane grid, choosing the goal again every
// 1.5 seconds: the tower it means to attack, or the back of the grid when none is left. A blocked
// enemy steps aside; an enemy blocked both ways waits.
//
// The first enemy in enumeration order to claim a square wins it. The steps are worked out on
// the worker threads; most stay inside their square or leave the bridge, which the other enemies
// cannot change, and are taken there. Only steps into another square wait as claims, settled
// afterwards on the world's thread in enumeration order, as one enemy after another would have.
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
    // A step whose outcome depends on which squares are held: the way ahead, else the way aside,
    // else the enemy stays where its position still says it is. Keys as QuadrantGrid::SquareOfStep.
    // Small, since a jammed crowd claims with nearly every enemy every frame.
    struct Claim {
        Position* position;
        glm::vec2 ahead;
        glm::vec2 aside;
        int aheadKey;
        int asideKey;
    };

    engine::ecs::WriteQueue<Claim> m_claims;
    engine::ecs::Query* m_enemies = nullptr;
    engine::ecs::Query* m_enemyPositions = nullptr;
    engine::ecs::Query* m_towerPositions = nullptr;
};

} // namespace bridgehold
