#include "src/tutorialui/TutorialPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace bridgehold {

void TutorialPopup::Start() {
    if (engine::Button* confirm = m_confirmButton.Get()) {
        m_confirm = confirm->OnClick().Subscribe([this] {
            if (engine::SceneObject* panel = m_panel.Get()) {
                panel->SetActive(false);
            }
        });
    }
}

void TutorialPopup::ActivatePopup(const std::string& text) {
    if (engine::Text* label = m_text.Get()) {
        label->SetText(text);
    }
    if (engine::Button* confirm = m_confirmButton.Get()) {
        confirm->SetInteractable(true);
    }
    if (engine::SceneObject* panel = m_panel.Get()) {
        panel->SetActive(true);
    }
}

bool TutorialPopup::IsShown() const {
    const engine::SceneObject* panel = m_panel.Get();
    return panel != nullptr && panel->ActiveInHierarchy();
}

std::string TutorialPopup::ShownText() const {
    const engine::Text* label = m_text.Get();
    return IsShown() && label != nullptr ? label->GetText() : std::string();
}

} // namespace bridgehold
