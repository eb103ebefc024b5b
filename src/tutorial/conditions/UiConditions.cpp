/*
 * Tutorial conditions on clicks, open windows and aiming by hand. A click is an event, so it is
 * caught by a subscription and remembered in a flag, while the other two look at the current
 * state. The aiming check also acts: it drives time, tooltip and glow, so it has to be called
 * repeatedly to follow the player.
 */
#include "src/tutorial/conditions/UiConditions.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "src/foundation/flow/GameFlow.h"
#include "src/interaction/TargetingManager.h"
#include "src/tutorial/TutorialWindows.h"
#include "src/tutorialui/AimingHighlight.h"

namespace bridgehold {

void ButtonClickCondition::StartCondition() {
    // Forgets a click from an earlier run of the step.
    m_clicked = false;
    if (engine::Button* button = m_button.Get()) {
        m_subscription = button->OnClick().Subscribe([this] {
            m_clicked = true;
            // One click is enough, so the handler unsubscribes itself.
            m_subscription.Cancel();
        });
    }
}

bool WindowOpenCondition::CheckCondition() {
    // Inequality flips the answer when m_closed is set: a closed window gives false != true, which
    // is met.
    return TutorialWindows::IsOpen(m_window) != m_closed;
}

bool AimingCondition::CheckCondition() {
    const TargetingManager* targeting = TargetingManager::Instance();
    const bool aiming = targeting != nullptr && targeting->IsManualTargeting();
    // Only a change stops or starts time: every stop resets the towers' attack timers.
    if (GameFlow* flow = GameFlow::Instance(); flow != nullptr && flow->IsTimeStopped() == aiming) {
        // Time should be stopped exactly when the player is not aiming, so equal values above mean
        // that it is in the wrong state.
        flow->StopTime(!aiming);
    }
    if (engine::SceneObject* tooltip = m_tooltip.Get()) {
        tooltip->SetActive(!aiming);
    }
    if (AimingHighlight* highlight = m_highlight.Get()) {
        if (aiming) {
            highlight->Stop();
        } else if (!highlight->IsPlaying()) {
            highlight->Play();
        }
    }
    return true;
}

} // namespace bridgehold
