#pragma once
#include "src/enemies/OccupancySet.h"
#include "src/foundation/lifecycle/SceneSingleton.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <climits>
#include <cmath>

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

    // Inline, as are the steps below: every enemy asks them every frame.
    static int GetHashKeyFromPosition(const glm::vec2& position) {
        return SquareIndex(position.x, SizeOfQuadrant.x) + SquareIndex(position.y, SizeOfQuadrant.y) * HashZAxisOffset;
    }
    // Uses x and z.
    static int GetHashKeyFromPosition(const glm::vec3& position) {
        return GetHashKeyFromPosition(glm::vec2(position.x, position.z));
    }

    bool IsEmpty(int positionHash) const { return !m_quadrantsHashMap.Contains(positionHash); }
    // The key of the square a step to `nextPosition` ends in, or OffBridge when the bridge's sides
    // refuse it. It does not look at who holds which square, so any thread may ask it.
    static constexpr int OffBridge = INT_MIN;
    int SquareOfStep(const glm::vec2& nextPosition) const {
        // The x test also refuses a step without direction (NaN); z is unbounded but must be a number.
        if (!(m_leftSideOfBridgeX < nextPosition.x && nextPosition.x < m_rightSideOfBridgeX) ||
            !std::isfinite(nextPosition.y)) {
            return OffBridge;
        }
        return GetHashKeyFromPosition(nextPosition);
    }
    // Moves an enemy's hold from the square of `currentPosition` to that of `nextPosition`; false,
    // and nothing changes, when the step leaves the bridge or the next square is taken. A step
    // within one square always succeeds.
    bool MoveIfPossible(const glm::vec2& currentPosition, const glm::vec2& nextPosition);
    // The same by square keys, the next one as SquareOfStep gives it.
    bool MoveIfPossible(int currentKey, int nextKey) {
        if (nextKey == OffBridge) {
            return false;
        }
        if (currentKey == nextKey) {
            return true;
        }
        if (!m_quadrantsHashMap.Insert(nextKey)) {
            return false;
        }
        m_quadrantsHashMap.Erase(currentKey);
        return true;
    }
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
    // Far beyond any bridge, yet small enough that no key computation can overflow. Coordinates
    // beyond ±512 collide anyway; clamping only keeps a wild value from being undefined.
    static constexpr float IndexLimit = 1.0e6f;
    static int SquareIndex(float coordinate, float size) {
        const float index = coordinate / size + Shift;
        // Plain comparisons: std::fmin and std::fmax are library calls here, and every step of
        // every enemy makes two to four keys. A NaN fails the first test and takes the low limit.
        if (!(index > -IndexLimit)) {
            return static_cast<int>(-IndexLimit);
        }
        if (!(index < IndexLimit)) {
            return static_cast<int>(IndexLimit);
        }
        return static_cast<int>(index);  // toward zero
    }

    template <class Visit>
    static void ForEachBlockedKey(const glm::vec3& position, Visit visit);

    float m_leftSideOfBridgeX = -21.11f;
    float m_rightSideOfBridgeX = 5.49f;
    OccupancySet m_quadrantsHashMap;
};

} // namespace bridgehold
