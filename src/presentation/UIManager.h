#pragma once
#include "engine/core/Ref.h"
#include "src/foundation/lifecycle/SceneSingleton.h"

namespace bridgehold {

// Holds the rectangle at the centre of the interface that the loading overlay is placed in and
// that is shown while that overlay or the warning screen is up. No start work: ready once
// registered.
class UIManager : public SceneSingleton<UIManager> {
public:
    engine::Ref<engine::SceneObject> m_centerOfCanvas;

    engine::SceneObject* CenterOfCanvas() const { return m_centerOfCanvas.Get(); }
    // Does nothing when the scene has no centre object.
    void ShowCenterOfCanvas(bool shown) const;
};

} // namespace bridgehold
