#pragma once
#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <limits>

namespace bridgehold {

// Operations on all enemies at once, and the ground-plane helpers their movement shares.
class EnemiesController {
public:
    EnemiesController() = delete;

    // The goal of an enemy that has not chosen one yet.
    static constexpr glm::vec2 InitPosition{std::numeric_limits<float>::infinity(),
                                            std::numeric_limits<float>::infinity()};

    // The way a blocked enemy steps aside: at right angles to `direction`, to the left when
    // `evenness` is true, at 30 % of the walking pace.
    static glm::vec2 GetSidePosition(const glm::vec2& direction, bool evenness);
    // Every enemy heads for the back of the grid for 2 seconds, whatever it was attacking.
    static void MoveEnemiesForward();
    // Every enemy dies; the death queue tells these deaths from kills by the kill-all health.
    static void KillAll();
    // The ground-plane point (x, z) of a position.
    static glm::vec2 GetFloat2(const glm::vec3& v) { return {v.x, v.z}; }

private:
    // Columns (0, −1) and (1, 0): (x, z) to (z, −x).
    static constexpr glm::mat2 m_turnRight2D{0, -1, 1, 0};
    // Columns (0, 1) and (−1, 0): (x, z) to (−z, x).
    static constexpr glm::mat2 m_turnLeft2D{0, 1, -1, 0};
};

} // namespace bridgehold
