#include "src/enemies/QuadrantGrid.h"

#include "engine/core/Engine.h"
#include "src/enemies/EnemiesExceptions.h"
#include "src/grid/GridSignals.h"

#include <algorithm>
#include <cmath>

namespace bridgehold {
namespace {

constexpr const char* SpawnLineFlagTag = "SpawnLineFlag";

// Far beyond any bridge, yet small enough that no key computation can overflow. Coordinates
// beyond ±512 collide anyway; clamping only keeps a wild value from being undefined.
constexpr float IndexLimit = 1.0e6f;

int SquareIndex(float coordinate, float size) {
    const float index = coordinate / size + QuadrantGrid::Shift;
    // Plain comparisons: std::fmin and std::fmax are library calls here, and every step of every
    // enemy makes two to four keys. A NaN fails the first test and takes the low limit.
    if (!(index > -IndexLimit)) {
        return static_cast<int>(-IndexLimit);
    }
    if (!(index < IndexLimit)) {
        return static_cast<int>(IndexLimit);
    }
    return static_cast<int>(index);  // toward zero
}

} // namespace

int QuadrantGrid::GetHashKeyFromPosition(const glm::vec2& position) {
    return SquareIndex(position.x, SizeOfQuadrant.x) + SquareIndex(position.y, SizeOfQuadrant.y) * HashZAxisOffset;
}

int QuadrantGrid::GetHashKeyFromPosition(const glm::vec3& position) {
    return GetHashKeyFromPosition(glm::vec2(position.x, position.z));
}

bool QuadrantGrid::MoveIfPossible(const glm::vec2& currentPosition, const glm::vec2& nextPosition) {
    // The x test also refuses a step without direction (NaN); z is unbounded but must be a number.
    if (!(m_leftSideOfBridgeX < nextPosition.x && nextPosition.x < m_rightSideOfBridgeX) ||
        !std::isfinite(nextPosition.y)) {
        return false;
    }
    const int currentKey = GetHashKeyFromPosition(currentPosition);
    const int nextKey = GetHashKeyFromPosition(nextPosition);
    if (currentKey == nextKey) {
        return true;
    }
    if (!m_quadrantsHashMap.Insert(nextKey)) {
        return false;
    }
    m_quadrantsHashMap.Erase(currentKey);
    return true;
}

void QuadrantGrid::Remove(const glm::vec3& position) { m_quadrantsHashMap.Erase(GetHashKeyFromPosition(position)); }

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
    m_leftSideOfBridgeX = std::min(first, second);
    m_rightSideOfBridgeX = std::max(first, second);
}

void QuadrantGrid::OnFinalize() { m_quadrantsHashMap.Release(); }

} // namespace bridgehold
