#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/ecs/Entity.h"

namespace bridgehold {

// Hits the damage queue landed on a tower's child entity, one set per game. A tower hears its
// own and reads its health then, rather than asking the entity world every frame.
struct TowerHits {
    engine::Event<engine::ecs::Entity> OnTowerHit;

    static TowerHits& OfThisGame() { return engine::Engine::Current().Local<TowerHits>(); }
};

} // namespace bridgehold
