#pragma once
#include "src/analytics/IntegrationEvent.h"

#include <map>

namespace bridgehold {

// The attribution service takes text only: numbers go as "0.##" (at most two decimals).
class AttributionEvent final : public IntegrationEvent {
public:
    using IntegrationEvent::IntegrationEvent;

    AttributionEvent& AddParam(const std::string& id, const std::string& value) override;
    AttributionEvent& AddParam(const std::string& id, double value) override;
    void Send() override;

private:
    std::map<std::string, std::string> parameters;
};

// A number as "0.##": 12.5 as "12.5", 3 as "3", 0.004 as "0".
std::string FormatUpToTwoDecimals(double value);

} // namespace bridgehold
