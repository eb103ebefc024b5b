#pragma once
#include <string>

namespace bridgehold {

// One event for one outside service; AnalyticsEvent makes one per service with the same id.
class IntegrationEvent {
public:
    explicit IntegrationEvent(std::string id) : eventId(std::move(id)) {}
    virtual ~IntegrationEvent() = default;

    virtual IntegrationEvent& AddParam(const std::string& id, const std::string& value) = 0;
    virtual IntegrationEvent& AddParam(const std::string& id, double value) = 0;
    virtual void Send() = 0;

    const std::string& EventId() const { return eventId; }

protected:
    std::string eventId;
};

} // namespace bridgehold
