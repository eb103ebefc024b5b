/*
 * Turns two tagged scene markers into a start point and a vector, from which random spawn points
 * are drawn. The flags are read once, at construction, so moving them later does not move the
 * line.
 */
#include "src/waves/SpawnLine.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

#include <vector>

namespace bridgehold {

SpawnLine::SpawnLine() {
    LoadFromScene();
}

std::array<glm::vec3, 2> SpawnLine::GetSpawnerFlags() {
    const std::vector<engine::SceneObject*> flags = engine::Engine::Current().FindObjectsWithTag("SpawnLineFlag");
    if (flags.size() != 2) {
        throw SpawnLineException("Brak flag SpawnLineFlag na scenie.");
    }
    return {flags[0]->GetTransform().Position(), flags[1]->GetTransform().Position()};
}

float SpawnLine::RandRatio() {
    return engine::Random::Range(0.0f, 1.0f);
}

glm::vec3 SpawnLine::Rand() const {
    // With flags at x -4 and 4, a ratio of 0.25 gives x -2.
    return m_startPoint + RandRatio() * m_spawnVector;
}

void SpawnLine::LoadFromScene() {
    const std::array<glm::vec3, 2> flags = GetSpawnerFlags();
    m_startPoint = flags[0];
    m_spawnVector = flags[1] - flags[0];
}

} // namespace bridgehold
