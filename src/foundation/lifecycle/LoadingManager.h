#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace bridgehold {

// The gameplay scene's own loading overlay: shown as soon as the scene is created, taken away by
// whatever the scene wires to DestroyLoadingScreen.
class LoadingManager : public engine::Component {
public:
    engine::ObjectTemplate m_loadingScreen;
    engine::Ref<engine::SceneObject> m_loadingScreenOnScene;
    bool m_loadingScreenActive = false;
    engine::Ref<engine::SceneObject> m_Parent;

    void DestroyLoadingScreen();

protected:
    void Awake() override;
};

} // namespace bridgehold
