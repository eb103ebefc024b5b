/*
 * Lets tutorial steps switch autosaving, save, send an event or stop time, doing nothing where
 * there is no game flow to call.
 */
#include "src/tutorial/actions/FlowActions.h"

#include "src/analytics/AnalyticsEvent.h"
#include "src/foundation/flow/GameFlow.h"

namespace bridgehold {

void EnableAutoSaveAction::Step() {
    if (GameFlow* flow = GameFlow::Instance()) {
        flow->SetAutoSave(m_enabled);
    }
}

void SaveGameAction::Step() {
    if (GameFlow* flow = GameFlow::Instance()) {
        flow->ManualSave();
    }
}

void SendAnalyticsEventAction::Step() {
    Analytics::CreateEvent(m_eventName, 0).Send();
}

void StopTimeAction::Step() {
    // StopTime is called just on a change, so repeating a request has no effect.
    if (GameFlow* flow = GameFlow::Instance(); flow != nullptr && flow->IsTimeStopped() != m_stop) {
        flow->StopTime(m_stop);
    }
}

} // namespace bridgehold
