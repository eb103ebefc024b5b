/*
 * Fills a row of parameter slots from the front and logs the filled part under the event's id.
 * Both AddParam overloads go through Store, where currentParam is at once the next free slot and
 * the number already filled. Send works on a copy and leaves the event as it was.
 */
#include "src/analytics/AnalyticsServiceEvent.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "src/foundation/services/GameServices.h"

namespace bridgehold {

AnalyticsServiceEvent::AnalyticsServiceEvent(std::string id, int paramsAmount)
    : IntegrationEvent(std::move(id)) {
    // A negative count would turn into a huge size in the cast, so it gives no slots, like zero.
    if (paramsAmount > 0) {
        parameters.resize(static_cast<std::size_t>(paramsAmount));
    }
}

AnalyticsServiceEvent& AnalyticsServiceEvent::AddParam(const std::string& id, const std::string& value) {
    Store({id, value});
    return *this;
}

AnalyticsServiceEvent& AnalyticsServiceEvent::AddParam(const std::string& id, double value) {
    Store({id, value});
    return *this;
}

void AnalyticsServiceEvent::Store(engine::AnalyticsParameter parameter) {
    // With paramsAmount 2, the third parameter finds currentParam at 2, equal to the size, and is
    // dropped.
    if (static_cast<std::size_t>(currentParam) >= parameters.size()) {
        if (!m_warnedOverflow) {
            m_warnedOverflow = true;
            engine::Log::Warning("Analytics event " + eventId + " has room for " + std::to_string(parameters.size()) +
                                 " parameters; " + parameter.name + " and any further ones are left out");
        }
        return;
    }
    parameters[static_cast<std::size_t>(currentParam++)] = std::move(parameter);
}

void AnalyticsServiceEvent::Send() {
    engine::Services* services = GameServices();
    if (services == nullptr || !services->analytics) {
        return;
    }
    // Slots never filled are not sent as empty parameters.
    const std::vector<engine::AnalyticsParameter> filled(
        parameters.begin(), parameters.begin() + static_cast<std::ptrdiff_t>(currentParam));
    services->analytics->LogEvent(eventId, filled);
}

} // namespace bridgehold
