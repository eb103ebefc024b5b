/*
 * An event for the social service whose numbers stay numbers.
 */
#pragma once
#include "src/analytics/IntegrationEvent.h"

#include <map>
#include <variant>

namespace bridgehold {

class SocialEvent final : public IntegrationEvent {
public:
    using IntegrationEvent::IntegrationEvent;

    SocialEvent& AddParam(const std::string& id, const std::string& value) override;
    SocialEvent& AddParam(const std::string& id, double value) override;
    void Send() override;

private:
    // Holds text or a double, so Send can pass a value on in the type it was added with.
    std::map<std::string, std::variant<std::string, double>> parameters;
};

} // namespace bridgehold
