#pragma once
#include "src/enemies/OccupancySet.h"
#include "src/foundation/lifecycle/SceneSingleton.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class SceneObject;
}

namespace bridgehold {

// The bridge cut into unit squares. An enemy holds the square it stands in and every tower on
// the grid blocks a block of 8 × 6 squares, so enemies neither pile up on one spot nor walk
// through the defence. Enemies may only walk strictly between the two spawn-line flags.
//
// Keys are exact only within ±512 of the origin; the scene keeps the bridge there.
class QuadrantGrid : public SceneSingleton<QuadrantGrid> {
public:
    static constexpr glm::vec2 SizeOfQuadrant{1, 1};
    static constexpr int HashZAxisOffset = 1024;
    static constexpr int Shift = 512;
    static constexpr int InitialSize = 512;
    static constexpr int QuadrandHalfSideX = 4;
    static constexpr int QuadrandHalfSideZ = 3;
    static constexpr int ExtraStock = 124;

    static int GetHashKeyFromPosition(const glm::vec2& position);
    // Uses x and z.
    static int GetHashKeyFromPosition(const glm::vec3& position);

    bool IsEmpty(int positionHash) const { return !m_quadrantsHashMap.Contains(positionHash); }
    // Moves an enemy's hold from the square of `currentPosition` to that of `nextPosition`; false,
    // and nothing changes, when the step leaves the bridge or the next square is taken. A step
    // within one square always succeeds.
    bool MoveIfPossible(const glm::vec2& currentPosition, const glm::vec2& nextPosition);
    // Frees the square of a dead enemy.
    void Remove(const glm::vec3& position);
    // Blocks the squares around a tower set on a grid cell at `position`.
    void SetDefenceObject(const glm::vec3& position);
    // Frees the block around a tower taken off the grid, squares that enemies hold included.
    void RemoveDefenceObject(const engine::SceneObject& o);
    // Grows the map to fit `capacity` squares and some to spare, ahead of a move pass.
    void ResizeIfNessesery(int capacity);
    int Capacity() const { return m_quadrantsHashMap.Capacity(); }

    float LeftSideOfBridgeX() const { return m_leftSideOfBridgeX; }
    float RightSideOfBridgeX() const { return m_rightSideOfBridgeX; }

protected:
    // Follows the towers set on and taken off the grid; reads the bridge's sides from the two
    // "SpawnLineFlag" flags, SpawnLineFlagsException unless there are exactly two.
    void OnAwake() override;
    void OnFinalize() override;

private:
    template <class Visit>
    static void ForEachBlockedKey(const glm::vec3& position, Visit visit);

    float m_leftSideOfBridgeX = -21.11f;
    float m_rightSideOfBridgeX = 5.49f;
    OccupancySet m_quadrantsHashMap;
};

} // namespace bridgehold
