/*
 * Slides the rating panel in and out, with m_isActive making a repeated call in the same direction
 * do nothing. Both directions share m_slide and kill the slide before them. The panel's object
 * stays active until the slide out completes, and only then are the questions reset.
 */
#include "src/outreach/RateUsView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "src/analytics/AnalyticsEvent.h"
#include "src/outreach/RateUsPanelView.h"

namespace bridgehold {

void RateUsView::ActivateRateUS() {
    if (m_isActive) {
        return;
    }
    m_isActive = true;
    if (engine::SceneObject* panel = m_rateUsObject.Get()) {
        panel->SetActive(true);
    }
    if (engine::RectTransform* rect = m_rateUsRect.Get()) {
        // A slide out may still be running; left alive, it would pull against this one and switch
        // the panel off on completing.
        m_slide.Kill();
        m_slide = engine::TweenAnchoredPosition(*rect, {0, rect->AnchoredPosition().y}, SlideSeconds)
                      .SetEase(engine::Ease::InQuint);
    }
    // Sent as the panel shows, not as it is put back after hiding, so each showing counts once.
    Analytics::CreateEvent("rate_us_open", 0).Send();
}

void RateUsView::DeactivateRateUs() {
    if (!m_isActive) {
        return;
    }
    m_isActive = false;
    engine::RectTransform* rect = m_rateUsRect.Get();
    if (rect == nullptr) {
        return;
    }
    // The target keeps the current y, so the panel moves sideways only.
    m_slide.Kill();
    m_slide = engine::TweenAnchoredPosition(*rect, {HiddenX, rect->AnchoredPosition().y}, SlideSeconds)
                  .SetEase(engine::Ease::InQuint)
                  .OnComplete([self = engine::RefTo(*this)] {
                      RateUsView* view = self.Get();
                      if (view == nullptr) {
                          return;
                      }
                      if (engine::SceneObject* panel = view->m_rateUsObject.Get()) {
                          panel->SetActive(false);
                      }
                      // Reset after the slide, so the player does not see the question change on
                      // the way out.
                      if (RateUsPanelView* questions = view->m_rateUsPanelView.Get()) {
                          questions->SetStartState();
                      }
                  });
}

} // namespace bridgehold
