/*
 * Slides the drone's two reward panels in and out on a shared canvas. Opening switches panel and
 * canvas on, fills the view and moves the panel to the centre; HideScreen sends both panels back
 * to their sides, gold to the left and premium to the right. Each panel has one tween, which is
 * killed before the next one starts.
 */
#include "src/drone/QuickTimeEventManagerUI.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "src/drone/QuickTimeEventGoldView.h"
#include "src/drone/QuickTimeEventPremiumView.h"

namespace bridgehold {

void QuickTimeEventManagerUI::Open(engine::RectTransform& panel) {
    panel.Object().SetActive(true);
    if (engine::SceneObject* canvas = m_canvas.Get()) {
        canvas->SetActive(true);
    }
}

void QuickTimeEventManagerUI::GoldAdScreenAwake(Gold regular, Gold ad) {
    engine::RectTransform* panel = m_goldPanel.Get();
    QuickTimeEventGoldView* view = m_goldView.Get();
    if (panel == nullptr || view == nullptr) {
        return;
    }
    Open(*panel);
    m_goldShown = true;
    view->Show(regular, ad);
    // A closing slide may still be running from the last time; left alone, it would pull against
    // this one and switch the panel off at its end.
    m_goldTween.Kill();
    m_goldTween = engine::TweenAnchoredPosition(*panel, {0, 0}, OpenSeconds).SetEase(engine::Ease::InQuint);
}

void QuickTimeEventManagerUI::PremiumScreenAwake(Gold gold, Premium premium) {
    engine::RectTransform* panel = m_premiumPanel.Get();
    QuickTimeEventPremiumView* view = m_premiumView.Get();
    if (panel == nullptr || view == nullptr) {
        return;
    }
    Open(*panel);
    m_premiumShown = true;
    view->Show(gold, premium);
    // As with the gold panel, an unfinished closing slide must not hide the panel that was just
    // opened.
    m_premiumTween.Kill();
    m_premiumTween = engine::TweenAnchoredPosition(*panel, {0, 0}, OpenSeconds).SetEase(engine::Ease::InQuint);
}

void QuickTimeEventManagerUI::Slide(engine::Ref<engine::RectTransform>& panel, float x, float seconds, engine::Tween& tween) {
    engine::RectTransform* rect = panel.Get();
    if (rect == nullptr) {
        return;
    }
    // An opening slide that has not finished would otherwise keep pulling the panel to the centre.
    tween.Kill();
    tween = engine::TweenAnchoredPosition(*rect, {x, 0}, seconds)
                .SetEase(engine::Ease::OutQuint)
                .OnComplete([panel] {
                    // The capture copies the Ref, although the parameter is a reference, so the
                    // callback has its own handle and can check that the panel still exists when
                    // the slide ends.
                    if (engine::RectTransform* hidden = panel.Get()) {
                        hidden->Object().SetActive(false);
                    }
                });
}

// The canvas goes at once, so the slides out are not seen; they put the panels back in place.
void QuickTimeEventManagerUI::HideScreen() {
    // Both panels are sent out, whichever was open, so neither depends on the shown flags.
    Slide(m_goldPanel, -HiddenX, GoldCloseSeconds, m_goldTween);
    Slide(m_premiumPanel, HiddenX, PremiumCloseSeconds, m_premiumTween);
    m_goldShown = false;
    m_premiumShown = false;
    if (engine::SceneObject* canvas = m_canvas.Get()) {
        canvas->SetActive(false);
    }
}

} // namespace bridgehold
