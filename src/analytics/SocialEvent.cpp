/*
 * Gathers parameters by id, a repeated id overwriting the earlier value, and on Send copies them
 * in name order into the list the social service takes. Without that service, Send does nothing
 * and the parameters stay in the event.
 */
#include "src/analytics/SocialEvent.h"

#include "engine/services/ISocialService.h"
#include "engine/services/Services.h"
#include "src/foundation/services/GameServices.h"

namespace bridgehold {

SocialEvent& SocialEvent::AddParam(const std::string& id, const std::string& value) {
    parameters[id] = value;
    return *this;
}

SocialEvent& SocialEvent::AddParam(const std::string& id, double value) {
    parameters[id] = value;
    return *this;
}

void SocialEvent::Send() {
    engine::Services* services = GameServices();
    if (services == nullptr || !services->social) {
        return;
    }
    std::vector<engine::AnalyticsParameter> list;
    for (const auto& [name, value] : parameters) {
        list.push_back({name, value});
    }
    services->social->LogEvent(eventId, list);
}

} // namespace bridgehold
