/*
 * Registers the object templates and both scene recipes with the current engine, then starts the
 * game by loading the loading scene.
 */
#include "scenes/Scenes.h"

#include "engine/core/Engine.h"
#include "scenes/GameplayScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/templates/MortarBulletTemplates.h"
#include "scenes/templates/TowerTemplates.h"
#include "scenes/templates/TutorialArrowTemplate.h"
#include "src/foundation/lifecycle/LoadingScript.h"

namespace bridgehold::scenes {

void RegisterScenes() {
    RegisterTowerTemplates();
    RegisterMortarBulletTemplates();
    RegisterTutorialArrowTemplate();
    auto& scenes = engine::Engine::Current().Scenes();
    scenes.Register(LoadingScript::kLoadingScene, LoadingSceneRecipe());
    scenes.Register(LoadingScript::kGameplayScene, GameplaySceneRecipe());
}

// RegisterScenes must have run first, since the scene is looked up by the name registered there.
// The load is asynchronous.
void StartGame() { engine::Engine::Current().Scenes().LoadSceneAsync(LoadingScript::kLoadingScene); }

} // namespace bridgehold::scenes
