#pragma once
#include "engine/core/Scene.h"

namespace bridgehold::scenes {

// The gameplay scene: every manager of the game, the battlefield and the HUD. Its stages are
// built one per frame while the loading scene shows its progress; the managers come first, in
// the start order the game's start-up relies on.
engine::SceneRecipe GameplaySceneRecipe();

} // namespace bridgehold::scenes
