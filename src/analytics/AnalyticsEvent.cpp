/*
 * Builds one event in three forms and passes parameters and sending on to them, so a caller chains
 * AddParam calls on a single object and ends with Send.
 */
#include "src/analytics/AnalyticsEvent.h"

#include "src/analytics/AnalyticsIntegration.h"

namespace bridgehold {

// Members are initialised in declaration order, with socialEvent last, so id may be moved only
// there; moving it earlier would leave the later ones an emptied string.
AnalyticsEvent::AnalyticsEvent(std::string id, int paramsAmount)
    : analyticsServiceEvent(id, paramsAmount), attributionEvent(id), socialEvent(std::move(id)) {}

AnalyticsEvent& AnalyticsEvent::AddParam(const std::string& id, const std::string& value) {
    analyticsServiceEvent.AddParam(id, value);
    attributionEvent.AddParam(id, value);
    socialEvent.AddParam(id, value);
    return *this;
}

AnalyticsEvent& AnalyticsEvent::AddParam(const std::string& id, double value) {
    analyticsServiceEvent.AddParam(id, value);
    attributionEvent.AddParam(id, value);
    socialEvent.AddParam(id, value);
    return *this;
}

void AnalyticsEvent::Send() {
    AnalyticsIntegration::GetInstance().SendEvent(analyticsServiceEvent);
    attributionEvent.Send();
    socialEvent.Send();
}

AnalyticsEvent Analytics::CreateEvent(std::string eventId, int paramsAmount) {
    return AnalyticsEvent(std::move(eventId), paramsAmount);
}

} // namespace bridgehold
