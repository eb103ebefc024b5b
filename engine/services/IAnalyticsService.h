#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;
};

// One back end that takes named events: the analytics service, the attribution service or the
// social service's event log. Reporting never fails the caller: the game sends events and never
// uses a result.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
    // Collection switched off drops events until it is switched on again.
    virtual void SetCollectionEnabled(bool enabled) = 0;
};

} // namespace engine
