/*
 * Gives the reward screens their shared steps: wiring buttons, running the wait for a video and
 * leaving the screen. Leaving first tells the event manager, then slides the panel out; either one
 * may be absent.
 */
#include "src/drone/QuickTimeEventScreenBase.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/drone/QuickTimeEventManager.h"
#include "src/drone/QuickTimeEventManagerUI.h"
#include "src/economy/VideoButtonWait.h"
#include "src/presentation/GlobalReferenceManager.h"

namespace bridgehold {

void QuickTimeEventScreenBase::HideQTEScreen(bool nextPayout) {
    if (QuickTimeEventManager* manager = QuickTimeEventManager::Instance()) {
        manager->NotifyQTEPanelClosed(nextPayout);
    }
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    if (QuickTimeEventManagerUI* screens = references != nullptr ? references->QteScreenManager() : nullptr) {
        screens->HideScreen();
    }
}

void QuickTimeEventScreenBase::ShowVideoButton() {
    // Ends the wait left from an earlier showing, so two never drive the same button. It stops
    // every task of this component, including any a derived screen starts.
    StopAllTasks();
    if (engine::Button* button = m_watchAdButton.Get(); button != nullptr && m_watchAdText.Get() != nullptr) {
        StartTask(WaitForVideo(*button, *m_watchAdText.Get(), WatchAdText));
    }
}

void QuickTimeEventScreenBase::OnClick(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (engine::Button* clicked = button.Get()) {
        // Each call adds a subscription, so wiring a button twice would run its action twice per
        // click.
        Keep(clicked->OnClick().Subscribe(std::move(action)));
    }
}

} // namespace bridgehold
