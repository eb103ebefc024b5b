/*
 * Shows a message on a panel and moves the panel between two places by how much of the mask's
 * cut-out it would cover there. ActivatePopup sets the text, opens the panel and places it at
 * once; LateUpdate chooses again each frame while it shows, since the cut-out can move. The
 * confirm button only hides the panel, so ShownText asks IsShown before it trusts the label.
 */
#include "src/tutorialui/TutorialPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/tutorialui/BlendController.h"

#include <glm/common.hpp>

#include <algorithm>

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

namespace {

float OverlapArea(const engine::UiRect& a, const engine::UiRect& b) {
    // A negative side means the rectangles lie apart on that axis. Each side is raised to 0 before
    // multiplying, or gaps of -10 and -20 would count as an area of 200.
    const glm::vec2 size = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    return std::max(size.x, 0.0f) * std::max(size.y, 0.0f);
}

} // namespace

void TutorialPopup::LateUpdate() {
    if (IsShown()) {
        PlaceClearOfTheCutOut();
    }
}

void TutorialPopup::PlaceClearOfTheCutOut() const {
    const BlendController* blend = m_blend.Get();
    engine::RectTransform* panel = m_panel ? m_panel->GetComponent<engine::RectTransform>() : nullptr;
    const engine::RectTransform* cutOut = blend != nullptr && blend->isBlendEnabled() ? blend->m_cutOut.Get() : nullptr;
    const std::optional<engine::UiRect> hole = cutOut != nullptr ? cutOut->ScreenRect() : std::nullopt;
    if (panel == nullptr) {
        return;
    }
    // Where the panel would cover less of the cut-out; the upper place when both are clear.
    const auto coverAt = [&](glm::vec2 place) {
        // The panel is moved for the trial because its screen rectangle is read where it stands;
        // the final SetAnchoredPosition settles it.
        panel->SetAnchoredPosition(place);
        const std::optional<engine::UiRect> shown = panel->ScreenRect();
        return hole && shown ? OverlapArea(*hole, *shown) : 0.0f;
    };
    const float upperCover = coverAt(m_upperPlace);
    const float lowerCover = upperCover > 0.0f ? coverAt(m_lowerPlace) : 0.0f;
    // Covers of 300 above and 100 below choose the lower place; equal covers keep the upper one,
    // as does a missing cut-out, which counts as 0.
    panel->SetAnchoredPosition(upperCover > 0.0f && lowerCover < upperCover ? m_lowerPlace : m_upperPlace);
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
    PlaceClearOfTheCutOut();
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
