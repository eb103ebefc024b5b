/*
 * Opens and closes the offline-income screen. Opening marks it active, slides it to x 0, has the
 * view fill itself and brings in the blur; closing stops the view and slides the screen to
 * HiddenX. Both directions share one tween member. IsActive turns false as soon as closing starts,
 * while the object is switched off and the blur removed at the end of the slide out.
 */
#include "src/economy/OfflineScreenManagerUI.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "src/economy/OfflineScreenView.h"
#include "src/economy/VideoAdWrapper.h"
#include "src/presentation/BlurBackgroundView.h"
#include "src/presentation/GlobalReferenceManager.h"

#include <chrono>

namespace bridgehold {
namespace {

void ShowBlur(bool shown) {
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    if (BlurBackgroundView* blur = references != nullptr ? references->BlurBackground() : nullptr) {
        shown ? blur->MoveIn() : blur->MoveOut();
    }
}

} // namespace

void OfflineScreenManagerUI::OfflineScreenAwake() {
    const VideoAdWrapper* ads = VideoAdWrapper::Instance();
    // The limit is inclusive: a last ad time exactly 60 seconds ago still keeps the screen away,
    // 61 seconds ago does not. Without an ad wrapper only the active flag can block the opening.
    const bool justWatched = ads != nullptr && engine::Application::Now() - ads->LastAdTime() <=
                                                   std::chrono::seconds(SecondsAfterVideo);
    if (m_isActive || justWatched) {
        return;
    }
    m_isActive = true;
    if (engine::SceneObject* screen = m_offlineScreen.Get()) {
        screen->SetActive(true);
    }
    Slide(0, false);
    if (OfflineScreenView* view = View()) {
        view->EnableScreenAndUpdate();
    }
    ShowBlur(true);
}

void OfflineScreenManagerUI::DestroyOfflineScreen() {
    OfflineScreenView* view = View();
    if (view == nullptr) {
        return;
    }
    m_isActive = false;
    view->DisableScreen();
    Slide(HiddenX, true);
}

// Sliding out, the screen goes and takes the blur with it once it is off screen.
void OfflineScreenManagerUI::Slide(float x, bool hideAtEnd) {
    // IsActive drops before a slide out ends, so the screen can be asked back in the middle of it.
    // Ending the old tween first keeps two slides from pulling the rect towards different ends.
    m_tween.Kill();
    // The tween may finish after this component is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    const engine::Ref<OfflineScreenManagerUI> self = engine::RefTo(*this);
    auto arrive = [self, hideAtEnd] {
        OfflineScreenManagerUI* manager = self.Get();
        if (manager == nullptr || !hideAtEnd) {
            return;
        }
        ShowBlur(false);
        if (engine::SceneObject* screen = manager->m_offlineScreen.Get()) {
            screen->SetActive(false);
        }
    };
    engine::RectTransform* rect = m_offlineScreenRect.Get();
    // With nothing to move, the end state applies at once, so a closing still clears the blur and
    // switches the object off.
    if (rect == nullptr) {
        arrive();
        return;
    }
    m_tween = engine::TweenAnchoredPosition(*rect, {x, rect->AnchoredPosition().y}, SlideSeconds)
                  .SetEase(engine::Ease::InQuint)
                  .OnComplete(arrive);
}

} // namespace bridgehold
