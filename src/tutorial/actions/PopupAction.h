#pragma once
#include "engine/core/Ref.h"
#include "src/tutorial/CustomAction.h"

#include <string>

namespace bridgehold {

class TutorialPopup;

// The step's message to the player, in the tutorial's popup.
class PopupAction : public CustomAction {
public:
    engine::Ref<TutorialPopup> m_popup;
    std::string m_text;

protected:
    void Step() override;
};

} // namespace bridgehold
