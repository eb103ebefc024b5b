/*
 * Declares the recipe whose one build step creates the loading screen.
 */
#pragma once
#include "engine/core/Scene.h"

namespace bridgehold::scenes {

engine::SceneRecipe LoadingSceneRecipe();

} // namespace bridgehold::scenes
