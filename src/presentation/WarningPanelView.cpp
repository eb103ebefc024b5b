/*
 * Subscribes to the close button at start. Each click looks the warning screen up anew through the
 * reference manager, so the handler holds no pointer and does nothing when either is absent.
 */
#include "src/presentation/WarningPanelView.h"

#include "engine/ui/Button.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/presentation/WarningScreenView.h"

namespace bridgehold {

void WarningPanelView::Start() {
    if (engine::Button* button = m_closeButton.Get()) {
        m_clickSubscription = button->OnClick().Subscribe([] {
            if (const GlobalReferenceManager* references = GlobalReferenceManager::Instance()) {
                if (WarningScreenView* warning = references->WarningScreen()) {
                    warning->WarningScreenDeactivate();
                }
            }
        });
    }
}

} // namespace bridgehold
