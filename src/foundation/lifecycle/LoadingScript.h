#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

#include <functional>

namespace bridgehold {

class LoadingScreenView;

// Runs the loading scene once: the logo sequence, then the gameplay scene loaded next to this one
// with its progress on screen, then the gameplay scene made active; once the game is loaded this
// scene goes.
class LoadingScript : public engine::Component {
public:
    static constexpr const char* kGameplayScene = "Gameplay";
    static constexpr const char* kLoadingScene = "Loading";

    static constexpr float kGamePollSeconds = 0.2f;
    static constexpr float kSecondsBeforeUnload = 0.5f;

    engine::Ref<LoadingScreenView> loadingScreenView;
    // Whether the gameplay scene has a gameplay manager that has loaded the game. That manager
    // sits above this scene, so the scenes that build both hand the question in; unset, the
    // game never counts as loaded and this scene stays.
    std::function<bool()> isGameLoaded;

protected:
    void Start() override;

private:
    engine::Task Run();
    engine::Task WaitForGame();
};

} // namespace bridgehold
