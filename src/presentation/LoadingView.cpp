/*
 * Creates a copy of the loading screen template under the canvas centre and destroys it later.
 * LoadingScreenDestory finds the copy through the reference LoadingScreenAwake stored, and passes
 * over one already gone.
 */
#include "src/presentation/LoadingView.h"

#include "engine/core/Engine.h"
#include "src/presentation/UIManager.h"

namespace bridgehold {

void LoadingView::LoadingScreenAwake() {
    const UIManager* ui = UIManager::Instance();
    // Without a UIManager the copy is created with no parent.
    engine::SceneObject* center = ui != nullptr ? ui->CenterOfCanvas() : nullptr;
    if (ui != nullptr) {
        ui->ShowCenterOfCanvas(true);
    }
    m_loadingScreenOnScene = engine::Instantiate(m_loadingScreen, center, /*worldPositionStays=*/false).GetRef();
}

void LoadingView::LoadingScreenDestory() {
    if (const UIManager* ui = UIManager::Instance()) {
        ui->ShowCenterOfCanvas(false);
    }
    if (engine::SceneObject* copy = m_loadingScreenOnScene.Get()) {
        engine::Destroy(*copy);
    }
}

} // namespace bridgehold
