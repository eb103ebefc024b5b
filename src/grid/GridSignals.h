#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Event.h"

#include <glm/vec3.hpp>

namespace engine {
class SceneObject;
}

namespace bridgehold {

// What the grid tells the libraries above it about the defence standing on it, one set per game:
// the enemies' lane grid blocks and frees the towers' squares, and the waves' between-waves pace
// follows the defence.
struct GridSignals {
    // A tower was set on the cell at this position.
    engine::Event<glm::vec3> OnDefencePlaced;
    // This tower left its cell.
    engine::Event<const engine::SceneObject&> OnDefenceLifted;
    // A tower was set on a cell, or one on the grid was destroyed.
    engine::Event<> OnDefenceChanged;

    static GridSignals& OfThisGame() { return engine::Engine::Current().Local<GridSignals>(); }
};

} // namespace bridgehold
