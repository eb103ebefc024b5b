#pragma once
#include <glm/vec3.hpp>

#include <array>
#include <stdexcept>

namespace bridgehold {

// The scene lacks the two "SpawnLineFlag" markers (or has more).
class SpawnLineException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The line across the far end of the bridge where enemies appear, between the two scene objects
// tagged "SpawnLineFlag".
class SpawnLine {
public:
    // Reads the flags from the current engine's scene; SpawnLineException unless there are two.
    SpawnLine();

    // In the order the scene search returns them.
    static std::array<glm::vec3, 2> GetSpawnerFlags();

    static float RandRatio();
    // A uniformly random point of the line.
    glm::vec3 Rand() const;

private:
    void LoadFromScene();

    glm::vec3 m_startPoint{0.0f};
    glm::vec3 m_spawnVector{0.0f};
};

} // namespace bridgehold
