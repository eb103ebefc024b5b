#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace bridgehold {

class Tower;

// What the tower manager tells the libraries above it that keep towers (the grid, the hand that
// carries them), one set per game.
struct TowerSignals {
    // A tower standing on the grid is being destroyed. Its object is not marked destroyed yet, so
    // the cell holding it can still be found and cleared.
    engine::Event<const Tower&> OnGridTowerDestroyed;
    // A merge with visual effects has begun: the new tower appears, the two old ones play their
    // merge, and the highlights of what the carried tower could merge with go dark.
    engine::Event<> OnMergeStarted;

    static TowerSignals& OfThisGame() { return engine::Engine::Current().Local<TowerSignals>(); }
};

} // namespace bridgehold
