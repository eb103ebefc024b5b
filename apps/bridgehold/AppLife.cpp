/*
 * Drives engine::Application through two settings, focus and pause. A focus report that comes
 * while paused is dropped, not stored, so BroughtToForeground has to be told whether the window
 * holds the focus.
 */
#include "apps/bridgehold/AppLife.h"

#include "engine/core/Application.h"

namespace bridgehold::AppLife {

void FocusChanged(bool focused) {
    if (!engine::Application::IsPaused()) {
        engine::Application::SetFocus(focused);
    }
}

void SentToBackground() {
    engine::Application::SetFocus(false);
    engine::Application::SetPaused(true);
}

void BroughtToForeground(bool focused) {
    engine::Application::SetPaused(false);
    if (focused) {
        engine::Application::SetFocus(true);
    }
}

void Leave(const std::function<void(float deltaSeconds)>& runFrame) {
    SentToBackground();
    runFrame(1.0f / 60);
}

} // namespace bridgehold::AppLife
