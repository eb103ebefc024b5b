/*
 * Plays the loading scene as two coroutines in sequence: Run starts the logo, loads the gameplay
 * scene and makes it active, then hands over to WaitForGame, which polls isGameLoaded and unloads
 * this scene after a short pause.
 */
#include "src/foundation/lifecycle/LoadingScript.h"

#include "engine/core/Engine.h"
#include "src/foundation/lifecycle/LoadingScreenView.h"

namespace bridgehold {

void LoadingScript::Start() { StartTask(Run()); }

engine::Task LoadingScript::Run() {
    co_await engine::WaitForSecondsRealtime(2);
    if (auto* view = loadingScreenView.Get()) {
        view->StartLoading();
    }
    co_await engine::WaitForSecondsRealtime(2);

    auto& scenes = engine::Engine::Current().Scenes();
    const auto load = scenes.LoadSceneAsync(kGameplayScene);
    while (true) {
        // Written before the IsDone check, so the progress of a finished load also reaches the
        // screen before the loop ends.
        if (auto* view = loadingScreenView.Get()) {
            view->ChangeProgres(load->Progress());
        }
        if (load->IsDone()) {
            break;
        }
        co_await engine::NextFrame();
    }
    scenes.SetActiveScene(kGameplayScene);
    StartTask(WaitForGame());
}

engine::Task LoadingScript::WaitForGame() {
    while (!isGameLoaded || !isGameLoaded()) {
        co_await engine::WaitForSecondsRealtime(kGamePollSeconds);
    }
    co_await engine::WaitForSecondsRealtime(kSecondsBeforeUnload);
    engine::Engine::Current().Scenes().UnloadScene(kLoadingScene);
}

} // namespace bridgehold
