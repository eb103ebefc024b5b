#pragma once

namespace engine {
class SceneObject;
}

namespace bridgehold {
class EnemyDeadExplosion;
} // namespace bridgehold

namespace bridgehold::scenes {

// The fight's and the money's effects, every one from a pool made before play: death
// explosions, bomber blasts, falling towers, boss-hit sparks, tesla lightning and the coins that
// fly to the counters. With no money panel the coins fly to the middle of the view.
EnemyDeadExplosion& BuildEffects(engine::SceneObject* moneyPanel);

} // namespace bridgehold::scenes
