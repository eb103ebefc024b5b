/*
 * Opens and closes the prestige window by sliding its panel, driven by the two buttons or by
 * direct calls. m_isOpen turns repeated calls into no-ops, and both directions share one tween, so
 * a new slide replaces the one still running.
 */
#include "src/prestige/PrestigePanelView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "src/economy/WindowShell.h"
#include "src/presentation/BounceNotification.h"
#include "src/prestige/PrestigeProggresBarView.h"

namespace bridgehold {

void PrestigePanelView::Start() {
    // The click handlers hold a reference and check it on each click, so they do nothing once it
    // no longer resolves to the panel.
    const engine::Ref<PrestigePanelView> self = engine::RefTo(*this);
    if (engine::Button* open = m_openButton.Get()) {
        m_openSubscription = open->OnClick().Subscribe([self] {
            if (PrestigePanelView* panel = self.Get()) {
                panel->PrestigePanelActivator();
            }
        });
    }
    if (engine::Button* close = m_closeButton.Get()) {
        m_closeSubscription = close->OnClick().Subscribe([self] {
            if (PrestigePanelView* panel = self.Get()) {
                panel->PrestigePanelDeactivator();
            }
        });
    }
}

void PrestigePanelView::PrestigePanelActivator() {
    if (m_isOpen) {
        return;
    }
    if (engine::SceneObject* canvas = m_canvas.Get()) {
        canvas->SetActive(true);
    }
    WindowShell::ClearForWindow();
    if (PrestigeProggresBarView* bar = m_progressBar.Get()) {
        bar->ProgresBarUpdate();
    }
    if (engine::RectTransform* panel = m_panel.Get()) {
        // A closing slide may still be running, and its completion would hide the canvas that was
        // just activated.
        m_tween.Kill();
        m_tween = engine::TweenAnchoredPosition(*panel, {0, 0}, WindowShell::OpenSeconds)
                      .SetEase(engine::Ease::InOutElastic)
                      .SetDelay(WindowShell::OpenDelaySeconds);
    }
    m_isOpen = true;
    if (BounceNotification* notification = m_notification.Get()) {
        notification->StopBouncing();
    }
}

void PrestigePanelView::PrestigePanelDeactivator() {
    if (!m_isOpen) {
        return;
    }
    // The blur goes once, with the window out of sight.
    auto hide = [self = engine::RefTo(*this)] {
        if (PrestigePanelView* view = self.Get()) {
            if (engine::SceneObject* canvas = view->m_canvas.Get()) {
                canvas->SetActive(false);
            }
        }
        WindowShell::RestoreBackdrop();
    };
    m_tween.Kill();
    if (engine::RectTransform* panel = m_panel.Get()) {
        // Slides left by the panel's own width: one 800 wide ends at x = -800.
        m_tween = engine::TweenAnchoredPosition(*panel, {-panel->Rect().Size().x, 0}, WindowShell::CloseSeconds)
                      .SetEase(engine::Ease::InOutElastic)
                      .OnComplete(hide);
    } else {
        // With no panel to slide there is no completion to wait for, so the canvas is hidden at
        // once.
        hide();
    }
    WindowShell::BringBarsBack();
    // Cleared while the slide is still running, so the window counts as closed and can be reopened
    // before it is out of sight.
    m_isOpen = false;
}

} // namespace bridgehold
