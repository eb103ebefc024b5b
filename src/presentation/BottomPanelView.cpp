/*
 * Slides the bottom bar and its two buttons in and out with tweens kept in one list. Each of the
 * four public moves first empties that list, then sets m_isIn, then starts its own tweens, so
 * m_isIn tells the direction of the last move and not whether it has finished. The bar's
 * completion switches the canvas, and a button's outward completion switches that button off.
 */
#include "src/presentation/BottomPanelView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace bridgehold {
namespace {

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* found = object.Get()) {
        found->SetActive(shown);
    }
}

} // namespace

float BottomPanelView::BarShownY() const {
    const engine::RectTransform* bar = m_bottomBar.Get();
    // A bar 160 high is shown at 80. The 0 for a missing bar is never used as a target, since
    // MoveBar returns early then.
    return bar != nullptr ? bar->Rect().Size().y / 2 : 0.0f;
}

void BottomPanelView::StopTweens() {
    for (engine::Tween& tween : m_tweens) {
        tween.Kill();
    }
    m_tweens.clear();
}

void BottomPanelView::ShowCanvas(bool shown) const { SetShown(m_bottomCanvas, shown); }

void BottomPanelView::MoveBar(float y, float seconds, float delay, bool showCanvasAtEnd) {
    engine::RectTransform* bar = m_bottomBar.Get();
    if (bar == nullptr) {
        return;
    }
    // The completion holds its own copy of the canvas reference, which SetShown looks up again
    // when the move ends.
    m_tweens.push_back(engine::TweenAnchoredPosition(*bar, {0, y}, seconds)
                           .SetDelay(delay)
                           .SetEase(engine::Ease::InOutElastic)
                           .OnComplete([canvas = m_bottomCanvas, showCanvasAtEnd] { SetShown(canvas, showCanvasAtEnd); }));
}

void BottomPanelView::MoveButton(engine::RectTransform* button, float y, float seconds) {
    if (button == nullptr) {
        return;
    }
    // The sign of the target gives the direction: 120 switches the button on before it moves, -120
    // switches it off only after it has arrived.
    const bool showing = y > 0;
    if (showing) {
        button->Object().SetActive(true);
    }
    engine::Tween tween = engine::TweenAnchoredY(*button, y, seconds).SetEase(engine::Ease::InOutElastic);
    if (!showing) {
        tween.OnComplete([object = button->Object().GetRef()] { SetShown(object, false); });
    }
    m_tweens.push_back(tween);
}

void BottomPanelView::MoveInWithButtons() {
    StopTweens();
    m_isIn = true;
    // Switched on here because the bar's completion would do it only after the delay and the move,
    // 0.1 + 0.21 = 0.31 seconds later.
    ShowCanvas(true);
    MoveBar(BarShownY(), MoveInSeconds, MoveInDelaySeconds, true);
    MoveButton(m_repairButton.Get(), ButtonShownY, MoveInSeconds);
    MoveButton(m_gridUpgradeButton.Get(), ButtonShownY, MoveInSeconds);
}

void BottomPanelView::MoveOutWithButtons() {
    StopTweens();
    m_isIn = false;
    MoveBar(0, MoveOutSeconds, 0, false);
    MoveButton(m_repairButton.Get(), ButtonHiddenY, MoveOutSeconds);
    MoveButton(m_gridUpgradeButton.Get(), ButtonHiddenY, MoveOutSeconds);
}

void BottomPanelView::MoveInWithoutButtons() {
    StopTweens();
    m_isIn = true;
    if (engine::RectTransform* bar = m_bottomBar.Get()) {
        bar->Object().SetActive(true);
    }
    MoveBar(BarShownY(), MoveInSeconds, MoveInDelaySeconds, true);
}

// The canvas stays on at the end: the mode buttons on it must stay usable to leave the mode.
void BottomPanelView::MoveOutWithoutButtons() {
    StopTweens();
    m_isIn = false;
    MoveBar(0, MoveOutSeconds, 0, true);
}

} // namespace bridgehold
