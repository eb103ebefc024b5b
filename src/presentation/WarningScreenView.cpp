/*
 * Keeps three things in step: the money panel is shown when the warning is not, while the canvas
 * centre and the screen follow the warning. Each is looked up separately, so an absent one doesn't
 * stop the others.
 */
#include "src/presentation/WarningScreenView.h"

#include "engine/core/SceneObject.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/presentation/UIManager.h"

namespace bridgehold {

bool WarningScreenView::IsUp() const {
    const engine::SceneObject* screen = m_warningScreen.Get();
    return screen != nullptr && screen->ActiveInHierarchy();
}

void WarningScreenView::Show(bool up) const {
    if (const GlobalReferenceManager* references = GlobalReferenceManager::Instance()) {
        references->ShowMoneyPanel(!up);
    }
    if (const UIManager* ui = UIManager::Instance()) {
        ui->ShowCenterOfCanvas(up);
    }
    if (engine::SceneObject* screen = m_warningScreen.Get()) {
        screen->SetActive(up);
    }
}

} // namespace bridgehold
