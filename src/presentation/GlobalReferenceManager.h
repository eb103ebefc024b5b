#pragma once
#include "engine/core/Ref.h"
#include "src/foundation/lifecycle/SceneSingleton.h"

namespace engine {
class SceneObject;
}

namespace bridgehold {

// The one place through which the game reaches the scene's single views. The scene sets the
// references up when it is built; the game only reads them. It has no start work, so it is ready
// as soon as it is registered.
class GlobalReferenceManager : public SceneSingleton<GlobalReferenceManager> {
public:
    // The crate drop point behind the grid, where enemies head when no tower is left to attack.
    // Null when the scene has none (or it is gone).
    engine::SceneObject* CrateSpwn() const { return m_crateSpwn.Get(); }
    void SetCrateSpwn(engine::SceneObject& crateSpawnPoint);

private:
    engine::Ref<engine::SceneObject> m_crateSpwn;
};

} // namespace bridgehold
