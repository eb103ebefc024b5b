/*
 * Puts up one copy of the overlay template under m_Parent on waking, unless the active flag is
 * already set; DestroyLoadingScreen destroys the copy if its handle still resolves and clears the
 * flag either way.
 */
#include "src/foundation/lifecycle/LoadingManager.h"

#include "engine/core/Engine.h"

namespace bridgehold {

void LoadingManager::Awake() {
    if (m_loadingScreenActive) {
        return;
    }
    m_loadingScreenActive = true;
    engine::SceneObject& copy =
        engine::Instantiate(m_loadingScreen, m_Parent.Get(), /*worldPositionStays=*/false);
    m_loadingScreenOnScene = copy.GetRef();
}

void LoadingManager::DestroyLoadingScreen() {
    if (engine::SceneObject* copy = m_loadingScreenOnScene.Get()) {
        engine::Destroy(*copy);
    }
    m_loadingScreenActive = false;
}

} // namespace bridgehold
