/*
 * Slides the top bar between its two places, switching the canvas on when the way in starts and
 * off once the way out is done. Both moves share one tween and kill the earlier one first, so the
 * last call decides where the bar ends. IsIn changes at once, before the bar has moved and even
 * when there is no bar.
 */
#include "src/presentation/TopPanelView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace bridgehold {

float TopPanelView::RectHeight() const {
    const engine::RectTransform* bar = m_topBar.Get();
    return bar != nullptr ? bar->Rect().Size().y : 0.0f;
}

void TopPanelView::MoveIn() {
    m_tween.Kill();
    m_isIn = true;
    engine::RectTransform* bar = m_topBar.Get();
    if (bar == nullptr) {
        return;
    }
    // A bar 120 high comes to rest at y = -60.
    m_tween = engine::TweenAnchoredPosition(*bar, {0, -RectHeight() / 2}, MoveInSeconds)
                  .SetDelay(MoveInDelaySeconds)
                  .SetEase(engine::Ease::InOutElastic)
                  .OnStart([canvas = m_upperCanvas] {
                      if (engine::SceneObject* shown = canvas.Get()) {
                          shown->SetActive(true);
                      }
                  });
}

void TopPanelView::MoveOut() {
    m_tween.Kill();
    m_isIn = false;
    engine::RectTransform* bar = m_topBar.Get();
    if (bar == nullptr) {
        return;
    }
    m_tween = engine::TweenAnchoredPosition(*bar, {0, 0}, MoveOutSeconds)
                  .SetEase(engine::Ease::InOutElastic)
                  .OnComplete([canvas = m_upperCanvas] {
                      if (engine::SceneObject* hidden = canvas.Get()) {
                          hidden->SetActive(false);
                      }
                  });
}

} // namespace bridgehold
