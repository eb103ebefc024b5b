/*
 * Slides the settings screen in and out, with m_isSettingActive making a repeated open or close do
 * nothing. Opening clears the way through WindowShell before the slide starts. Closing brings the
 * bars back at once, but hides the screen and restores the backdrop only when the slide has ended.
 * Both directions share m_tween, and a running slide is killed before the next one begins.
 */
#include "src/settingsscreen/SettingsView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "src/economy/WindowShell.h"

namespace bridgehold {

void SettingsView::Start() {
    if (engine::Button* open = m_openButton.Get()) {
        Keep(open->OnClick().Subscribe([this] { SettingActivator(); }));
    }
    if (engine::Button* close = m_closeButton.Get()) {
        Keep(close->OnClick().Subscribe([this] { SettingDeactivator(); }));
    }
}

float SettingsView::HiddenX() const {
    const engine::RectTransform* rect = m_settingsRect.Get();
    // Measured at each close instead of being cached, so it follows the rect's current width.
    return rect != nullptr ? rect->Rect().Size().x : 0;
}

void SettingsView::SettingActivator() {
    engine::SceneObject* screen = m_settingsScreen.Get();
    if (screen == nullptr || m_isSettingActive) {
        return;
    }
    WindowShell::ClearForWindow();
    // A finished close leaves the screen inactive, so it is switched on before it slides.
    screen->SetActive(true);
    if (engine::RectTransform* rect = m_settingsRect.Get()) {
        m_tween.Kill();
        m_tween = engine::TweenAnchoredPosition(*rect, {0, 0}, WindowShell::OpenSeconds).SetEase(engine::Ease::InOutElastic);
    }
    // Set as the slide begins, not when it ends, so a close is accepted while the screen is still
    // moving in.
    m_isSettingActive = true;
}

void SettingsView::SettingDeactivator() {
    if (!m_isSettingActive) {
        return;
    }
    // Blur and money panel come back once the screen is out of sight.
    const engine::Ref<SettingsView> self = engine::RefTo(*this);
    auto hide = [self] {
        // The slide may end after the view is gone, so the callback goes through a reference and
        // then does nothing.
        SettingsView* view = self.Get();
        if (view == nullptr) {
            return;
        }
        if (engine::SceneObject* screen = view->m_settingsScreen.Get()) {
            screen->SetActive(false);
        }
        WindowShell::RestoreBackdrop();
    };
    m_tween.Kill();
    if (engine::RectTransform* rect = m_settingsRect.Get()) {
        m_tween = engine::TweenAnchoredPosition(*rect, {HiddenX(), 0}, WindowShell::CloseSeconds)
                      .SetEase(engine::Ease::InOutElastic)
                      .OnComplete(hide);
    } else {
        // Without a rect there is no slide to wait for, so the same steps run at once.
        hide();
    }
    WindowShell::BringBarsBack();
    m_isSettingActive = false;
}

} // namespace bridgehold
