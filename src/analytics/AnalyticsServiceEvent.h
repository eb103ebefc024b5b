#pragma once
#include "engine/services/IAnalyticsService.h"
#include "src/analytics/IntegrationEvent.h"

#include <vector>

namespace bridgehold {

// The analytics service takes a fixed number of parameters, set when the event is made.
class AnalyticsServiceEvent final : public IntegrationEvent {
public:
    AnalyticsServiceEvent(std::string eventId, int paramsAmount);

    // Past the count (or on an event made without parameters) there is no slot: the event warns
    // once and keeps what it has.
    AnalyticsServiceEvent& AddParam(const std::string& id, const std::string& value) override;
    AnalyticsServiceEvent& AddParam(const std::string& id, double value) override;
    // Straight to the service; AnalyticsIntegration decides when.
    void Send() override;

private:
    void Store(engine::AnalyticsParameter parameter);

    std::vector<engine::AnalyticsParameter> parameters;
    int currentParam = 0;
    bool m_warnedOverflow = false;
};

} // namespace bridgehold
