#pragma once
#include "src/analytics/AnalyticsServiceEvent.h"
#include "src/analytics/AttributionEvent.h"
#include "src/analytics/SocialEvent.h"

namespace bridgehold {

// One game event, fanned out to the analytics, attribution and social services.
class AnalyticsEvent {
public:
    AnalyticsEvent(std::string id, int paramsAmount);

    AnalyticsEvent& AddParam(const std::string& id, const std::string& value);
    AnalyticsEvent& AddParam(const std::string& id, double value);
    // The analytics service's copy waits in AnalyticsIntegration until the service is ready;
    // the other two go at once.
    void Send();

    AnalyticsServiceEvent analyticsServiceEvent;
    AttributionEvent attributionEvent;
    SocialEvent socialEvent;
};

// How game code reports: Analytics::CreateEvent("Slot_unlock_" + std::to_string(index), 0).Send();
class Analytics {
public:
    static AnalyticsEvent CreateEvent(std::string eventId, int paramsAmount);
};

} // namespace bridgehold
