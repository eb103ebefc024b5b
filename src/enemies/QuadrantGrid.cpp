/*
 * Turns positions into integer square keys and keeps the taken ones in a single set that enemies
 * and towers share. OnAwake has to run first: it subscribes to the tower signals, reserves the set
 * and reads the sides that steps are tested against. From then on an enemy's move swaps one key
 * for another, while a placed or lifted tower inserts or erases a whole block of keys.
 */
#include "src/enemies/QuadrantGrid.h"

#include "engine/core/Engine.h"
#include "src/enemies/EnemiesExceptions.h"
#include "src/grid/GridSignals.h"

#include <algorithm>
#include <cmath>

namespace bridgehold {
namespace {

constexpr const char* SpawnLineFlagTag = "SpawnLineFlag";

} // namespace

// Only the target goes through the side test. The current position is keyed as it is, so an enemy
// standing outside the flags can still step back between them and give up its old square.
bool QuadrantGrid::MoveIfPossible(const glm::vec2& currentPosition, const glm::vec2& nextPosition) {
    return MoveIfPossible(GetHashKeyFromPosition(currentPosition), SquareOfStep(nextPosition));
}

void QuadrantGrid::Remove(const glm::vec3& position) { m_quadrantsHashMap.Erase(GetHashKeyFromPosition(position)); }

// The half-open ranges give the 8 × 6 keys: a tower at x 10, z 20 is centred on 11, 20 and blocks
// x 7 to 14 and z 17 to 22. Lifting frees the same squares only if the tower still has the
// position it was placed at.
template <class Visit>
void QuadrantGrid::ForEachBlockedKey(const glm::vec3& position, Visit visit) {
    // One square off centre in x, as the tower's model stands.
    const glm::vec2 centre{position.x + 1, position.z};
    for (int dz = -QuadrandHalfSideZ; dz < QuadrandHalfSideZ; ++dz) {
        for (int dx = -QuadrandHalfSideX; dx < QuadrandHalfSideX; ++dx) {
            visit(GetHashKeyFromPosition(centre + glm::vec2(dx * SizeOfQuadrant.x, dz * SizeOfQuadrant.y)));
        }
    }
}

void QuadrantGrid::SetDefenceObject(const glm::vec3& position) {
    ForEachBlockedKey(position, [this](int key) { m_quadrantsHashMap.Insert(key); });
}

void QuadrantGrid::RemoveDefenceObject(const engine::SceneObject& o) {
    ForEachBlockedKey(o.GetTransform().Position(), [this](int key) { m_quadrantsHashMap.Erase(key); });
}

void QuadrantGrid::ResizeIfNessesery(int capacity) {
    if (m_quadrantsHashMap.Capacity() < capacity) {
        m_quadrantsHashMap.Reserve(capacity + ExtraStock);
    }
}

void QuadrantGrid::OnAwake() {
    GridSignals& grid = GridSignals::OfThisGame();
    ListenWhileRegistered(grid.OnDefencePlaced, [this](const glm::vec3& position) { SetDefenceObject(position); });
    ListenWhileRegistered(grid.OnDefenceLifted, [this](const engine::SceneObject& tower) { RemoveDefenceObject(tower); });
    m_quadrantsHashMap.Reserve(InitialSize);
    const std::vector<engine::SceneObject*> flags = engine::Engine::Current().FindObjectsWithTag(SpawnLineFlagTag);
    if (flags.size() != 2) {
        throw SpawnLineFlagsException("Brak flag SpawnLineFlag na scenie.");
    }
    const float first = flags[0]->GetTransform().Position().x;
    const float second = flags[1]->GetTransform().Position().x;
    // Either flag may be the left one, so the sides are sorted by x.
    m_leftSideOfBridgeX = std::min(first, second);
    m_rightSideOfBridgeX = std::max(first, second);
}

void QuadrantGrid::OnFinalize() { m_quadrantsHashMap.Release(); }

} // namespace bridgehold
