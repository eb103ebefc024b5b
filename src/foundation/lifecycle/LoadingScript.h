#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace bridgehold {

class LoadingScreenView;

// Runs the loading scene once: the logo sequence, then the gameplay scene loaded next to this one
// with its progress on screen, then the gameplay scene made active.
class LoadingScript : public engine::Component {
public:
    static constexpr const char* kGameplayScene = "Gameplay";
    static constexpr const char* kLoadingScene = "Loading";

    engine::Ref<LoadingScreenView> loadingScreenView;

protected:
    void Start() override;

private:
    engine::Task Run();
};

} // namespace bridgehold
