/*
 * Redraws the crate countdown from the seconds left, either white and filling with a one-decimal
 * label or red and draining without one. SetCurrentChestProgres compares the mode asked for with
 * the current one: if they agree it draws at once, otherwise it hands over to ChangeMode. Until
 * that glide completes, further progress calls return early.
 */
#include "src/crates/CrateSpawnView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "src/presentation/UIConstants.h"

#include <algorithm>
#include <cstdio>

namespace bridgehold {

float CrateSpawnView::Fill() const {
    const engine::Image* fill = m_fill.Get();
    return fill != nullptr ? fill->FillAmount() : 0;
}

void CrateSpawnView::SetCurrentChestProgres(float currentTime, float maxTime, bool isReversed) {
    engine::Image* fill = m_fill.Get();
    if (m_isAnimating || fill == nullptr || maxTime <= 0) {
        return;
    }
    engine::Text* label = m_label.Get();
    if (!isReversed && !m_isReversed) {
        fill->SetColor(UIConstants::White);
        fill->SetFillAmount(1 - currentTime / maxTime);
        if (label != nullptr) {
            char text[32];
            std::snprintf(text, sizeof text, "%.1f", std::max(currentTime, 0.0f));
            label->SetText(text);
        }
    } else if (!isReversed) {
        // The glide aims at where the white fill will stand once ModeChangeSeconds have run off a
        // full timer: for maxTime 10 that is 1 - 9.5 / 10 = 0.05.
        ChangeMode(UIConstants::White, 1 - (maxTime - ModeChangeSeconds) / maxTime, false);
    } else if (m_isReversed) {
        fill->SetColor(UIConstants::Red);
        fill->SetFillAmount(currentTime / maxTime);
        if (label != nullptr) {
            label->SetText("");
        }
        if (currentTime <= 0) {
            m_isReversed = false;
        }
    } else {
        ChangeMode(UIConstants::Red, (currentTime - ModeChangeSeconds) / maxTime, true);
    }
}

// Needs m_fill to be set, which the caller has checked. The mode flips only on completion, through
// a reference that may find the view gone.
void CrateSpawnView::ChangeMode(const glm::vec4& color, float fillAmount, bool reversed) {
    engine::Image& fill = *m_fill.Get();
    m_isAnimating = true;
    m_colorTween.Kill();
    m_fillTween.Kill();
    m_colorTween = engine::TweenColor(fill, color, ModeChangeSeconds);
    m_fillTween = engine::TweenFill(fill, fillAmount, ModeChangeSeconds).OnComplete([self = engine::RefTo(*this), reversed] {
        if (CrateSpawnView* view = self.Get()) {
            view->m_isReversed = reversed;
            view->m_isAnimating = false;
        }
    });
}

void CrateSpawnView::Clear() {
    if (engine::Image* fill = m_fill.Get()) {
        fill->SetFillAmount(1);
    }
    if (engine::Text* label = m_label.Get()) {
        label->SetText("");
    }
}

} // namespace bridgehold
