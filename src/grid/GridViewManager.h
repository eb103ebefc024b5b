#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "src/foundation/lifecycle/SceneSingleton.h"

namespace engine {
class SceneObject;
}

namespace bridgehold {

class Tower;

// The grid's own animations, started from the scene.
class GridViewManager : public SceneSingleton<GridViewManager> {
public:
    // A wall rises out of the cell it stands on: the cell opens, and the wall is held on the
    // cell's platform while the opening plays. Other towers have no such animation.
    void PlayGridAppearAnimation(Tower& tower);

private:
    engine::Task HoldOnPlatform(engine::Ref<engine::SceneObject> wall, engine::Ref<engine::SceneObject> platform);
};

} // namespace bridgehold
