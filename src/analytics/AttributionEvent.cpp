/*
 * Collects parameters as text in a map and hands them to the attribution service as a list in
 * order of name. Numbers pass through FormatUpToTwoDecimals first. Adding an id again replaces its
 * earlier value.
 */
#include "src/analytics/AttributionEvent.h"

#include "engine/services/IAnalyticsService.h"
#include "engine/services/Services.h"
#include "src/foundation/services/GameServices.h"

#include <cmath>
#include <cstdio>

namespace bridgehold {

std::string FormatUpToTwoDecimals(double value) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    }
    // The largest double has 309 digits before the point, so sign, decimals and terminator still
    // fit.
    char text[400];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string formatted(text);
    // 12.50 becomes 12.5 and 100.00 becomes 100: the point stops the loop before it reaches the
    // whole number's own zeros.
    while (formatted.back() == '0') {
        formatted.pop_back();
    }
    if (formatted.back() == '.') {
        formatted.pop_back();
    }
    // A small negative number rounds to nothing; it is sent as plain zero.
    return formatted == "-0" ? "0" : formatted;
}

AttributionEvent& AttributionEvent::AddParam(const std::string& id, const std::string& value) {
    parameters[id] = value;
    return *this;
}

AttributionEvent& AttributionEvent::AddParam(const std::string& id, double value) {
    parameters[id] = FormatUpToTwoDecimals(value);
    return *this;
}

void AttributionEvent::Send() {
    engine::Services* services = GameServices();
    if (services == nullptr || !services->attribution) {
        return;
    }
    std::vector<engine::AnalyticsParameter> list;
    for (const auto& [name, value] : parameters) {
        list.push_back({name, value});
    }
    services->attribution->LogEvent(eventId, list);
}

} // namespace bridgehold
