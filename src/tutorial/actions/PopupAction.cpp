/*
 * Passes the step's text to the tutorial popup when its reference resolves.
 */
#include "src/tutorial/actions/PopupAction.h"

#include "src/tutorialui/TutorialPopup.h"

namespace bridgehold {

void PopupAction::Step() {
    if (TutorialPopup* popup = m_popup.Get()) {
        popup->ActivatePopup(m_text);
    }
}

} // namespace bridgehold
