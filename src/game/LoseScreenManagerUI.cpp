/*
 * Forwards calls to the lose screen it refers to; with no screen set, activating does nothing and
 * the query answers false.
 */
#include "src/game/LoseScreenManagerUI.h"

#include "src/game/LoseScreenView.h"

namespace bridgehold {

void LoseScreenManagerUI::LoseScreenActivate() {
    if (LoseScreenView* view = m_loseScreen.Get()) {
        view->LosePanelActive();
    }
}

bool LoseScreenManagerUI::IsLoseScreenActivate() const {
    const LoseScreenView* view = m_loseScreen.Get();
    return view != nullptr && view->IsLosePanelActive;
}

} // namespace bridgehold
