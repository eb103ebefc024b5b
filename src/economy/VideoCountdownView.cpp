/*
 * Mirrors the state of the local rewarded video on screen. Update polls the video each frame and
 * shows or hides the screen to match, while the close click goes straight to the video. The view
 * keeps no state of its own, so a click shows on screen only through a later Update.
 */
#include "src/economy/VideoCountdownView.h"

#include "engine/core/SceneObject.h"
#include "engine/services/LocalRewardedVideo.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/foundation/services/GameServices.h"

#include <cmath>
#include <string>

namespace bridgehold {
namespace {

engine::LocalRewardedVideo* LocalVideo() {
    engine::Services* services = GameServices();
    // The cast gives null for any other kind of service, which the callers treat as no video.
    return services != nullptr ? dynamic_cast<engine::LocalRewardedVideo*>(services->rewardedVideo.get()) : nullptr;
}

} // namespace

void VideoCountdownView::Start() {
    if (engine::Button* close = m_closeButton.Get()) {
        Keep(close->OnClick().Subscribe([] {
            if (engine::LocalRewardedVideo* video = LocalVideo()) {
                video->Close();
            }
        }));
    }
}

void VideoCountdownView::Update() {
    const engine::LocalRewardedVideo* video = LocalVideo();
    const bool showing = video != nullptr && video->IsShowing();
    engine::SceneObject* screen = m_screen.Get();
    if (screen == nullptr) {
        return;
    }
    if (screen->ActiveSelf() != showing) {
        screen->SetActive(showing);
    }
    // showing is true only when video is not null, so the pointer needs no second check here.
    if (engine::Text* text = m_countdownText.Get(); text != nullptr && showing) {
        // Rounded up, so 4.2 seconds left reads 5, and 0 appears only once no time is left.
        const int seconds = static_cast<int>(std::ceil(video->RemainingSeconds()));
        text->SetText(RewardInText + std::to_string(seconds));
    }
}

bool VideoCountdownView::IsShown() const {
    const engine::SceneObject* screen = m_screen.Get();
    return screen != nullptr && screen->ActiveSelf();
}

} // namespace bridgehold
