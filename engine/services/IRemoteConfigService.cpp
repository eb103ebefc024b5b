/*
 * Reads typed settings from the text that Value returns. The getters go through Required, which
 * warns about a missing key, and fall back to an empty string, 0 or false instead of throwing.
 */
#include "engine/services/IRemoteConfigService.h"

#include "engine/core/Log.h"

#include <charconv>

namespace engine {
namespace {

std::optional<std::string> Required(const IRemoteConfigService& config, std::string_view key) {
    auto value = config.Value(key);
    if (!value) {
        Log::Warning("Remote configuration has no value for " + std::string(key));
    }
    return value;
}

void ReportWrongForm(std::string_view key, const char* expected) {
    Log::Warning("Remote configuration value of " + std::string(key) + " is not " + expected);
}

} // namespace

std::string IRemoteConfigService::GetString(std::string_view key) const {
    // A value that is present but empty comes back without a warning.
    return Required(*this, key).value_or(std::string());
}

std::int64_t IRemoteConfigService::GetInt(std::string_view key) const {
    const auto value = Required(*this, key);
    if (!value) {
        return 0;
    }
    std::int64_t number = 0;
    const char* end = value->data() + value->size();
    const auto [stop, error] = std::from_chars(value->data(), end, number);
    // The whole text must be the number: "42" passes, while "42abc", an empty text, a leading
    // space or plus sign, and a number too big for 64 bits are reported.
    if (error != std::errc() || stop != end) {
        ReportWrongForm(key, "a whole number");
        return 0;
    }
    return number;
}

bool IRemoteConfigService::GetBool(std::string_view key) const {
    const auto value = Required(*this, key);
    if (!value) {
        return false;
    }
    if (*value == "true" || *value == "1") {
        return true;
    }
    // Matching is exact, so "True" is reported and answers false.
    if (*value != "false" && *value != "0") {
        ReportWrongForm(key, "true or false");
    }
    return false;
}

} // namespace engine
