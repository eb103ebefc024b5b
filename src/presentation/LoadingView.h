#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace bridgehold {

// A loading screen over the gameplay scene, placed at the centre of the canvas.
class LoadingView : public engine::Component {
public:
    engine::ObjectTemplate m_loadingScreen;

    void LoadingScreenAwake();
    void LoadingScreenDestory();
    engine::SceneObject* LoadingScreenOnScene() const { return m_loadingScreenOnScene.Get(); }

private:
    engine::Ref<engine::SceneObject> m_loadingScreenOnScene;
};

} // namespace bridgehold
