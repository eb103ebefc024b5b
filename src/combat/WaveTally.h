#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Event.h"

#include <cstdint>

namespace bridgehold {

// What the fight reports to the wave in progress. The fight lies below the waves and does not
// name their manager: it raises these, one set per game, and the wave manager listens.
struct WaveTally {
    // Health taken from enemies by counted hits; negative when a death gives back the over-kill.
    engine::Event<std::int64_t> OnEnemyHealthTaken;
    // One enemy counted off the wave: killed in this pass, or struck by a kill-all.
    engine::Event<> OnEnemyCountedOff;

    static WaveTally& OfThisGame() { return engine::Engine::Current().Local<WaveTally>(); }
};

} // namespace bridgehold
