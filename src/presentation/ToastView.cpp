/*
 * Shows one toast at a time in three stages: ShowPanel raises the panel, Fade turns panel and text
 * transparent, and Leave sends the panel down and switches the canvas off. The completion of one
 * stage's tween starts the next, and m_isActive stays set from ShowPanel until Leave. Completions
 * hold a reference to the view and look it up when they run, so one that outlives the view does
 * nothing.
 */
#include "src/presentation/ToastView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "src/presentation/UIConstants.h"

namespace bridgehold {
namespace {

// Keeps the red, green and blue, so that a fade changes the alpha alone.
glm::vec4 Transparent(const glm::vec4& color) { return {color.r, color.g, color.b, 0}; }

} // namespace

std::optional<std::string> ToastView::ShownText() const {
    const engine::Text* text = m_infoText.Get();
    if (!m_isActive || text == nullptr) {
        return std::nullopt;
    }
    return text->GetText();
}

void ToastView::ShowPanel(const std::string& info) {
    engine::Image* panel = m_panelImage.Get();
    engine::Text* text = m_infoText.Get();
    // The fade of the last toast left both colours at alpha 0, so they are restored before the
    // next one rises.
    if (panel != nullptr) {
        panel->SetColor(UIConstants::White);
    }
    if (text != nullptr) {
        text->SetColor(UIConstants::White);
    }
    if (m_isActive) {
        return;
    }
    // Leave clears m_isActive while its downward tween may still be playing, and that tween would
    // work against the new rise.
    m_tween.Kill();
    m_isActive = true;
    if (engine::SceneObject* canvas = m_toastCanvas.Get()) {
        canvas->SetActive(true);
    }
    if (text != nullptr) {
        text->SetText(info);
    }
    engine::RectTransform* rect = panel != nullptr ? panel->Object().GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) {
        return;
    }
    const engine::Ref<ToastView> self = engine::RefTo(*this);
    m_tween = engine::TweenAnchoredY(*rect, ShownY, RiseSeconds).SetEase(engine::Ease::InQuint).OnComplete([self] {
        if (ToastView* view = self.Get()) {
            view->Fade();
        }
    });
}

void ToastView::Fade() {
    engine::Image* panel = m_panelImage.Get();
    engine::Text* text = m_infoText.Get();
    if (panel != nullptr) {
        m_tween = engine::TweenColor(*panel, Transparent(panel->Color()), FadeSeconds).SetEase(engine::Ease::InQuint);
    }
    // Only the text's fade has a completion that leads to Leave, so without a text the toast
    // leaves at once.
    if (text == nullptr) {
        Leave();
        return;
    }
    const engine::Ref<ToastView> self = engine::RefTo(*this);
    m_tween = engine::TweenColor(*text, Transparent(text->Color()), FadeSeconds)
                  .SetEase(engine::Ease::InQuint)
                  .OnComplete([self] {
                      if (ToastView* view = self.Get()) {
                          view->Leave();
                      }
                  });
}

void ToastView::Leave() {
    if (engine::Image* panel = m_panelImage.Get()) {
        if (auto* rect = panel->Object().GetComponent<engine::RectTransform>()) {
            m_tween = engine::TweenAnchoredY(*rect, HiddenY, RiseSeconds).SetEase(engine::Ease::InQuint);
        }
    }
    if (engine::SceneObject* canvas = m_toastCanvas.Get()) {
        canvas->SetActive(false);
    }
    m_isActive = false;
}

} // namespace bridgehold
