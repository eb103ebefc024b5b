/*
 * Loads the service settings by laying the strings of a JSON file over the built-in defaults. A
 * table pairs each JSON key with a struct member and Load walks that table, so keys outside it are
 * ignored and a new setting needs both a member and a row.
 */
#include "engine/services/ServiceSettings.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

namespace engine {
namespace {

using Field = std::pair<const char*, std::string ServiceSettings::*>;

// The size must equal the number of rows: a larger one would leave null names at the end for Load
// to look up.
constexpr std::array<Field, 7> kFields = {{
    {"adAppKey", &ServiceSettings::adAppKey},
    {"adUnit", &ServiceSettings::adUnit},
    {"applicationId", &ServiceSettings::applicationId},
    {"storePage", &ServiceSettings::storePage},
    {"contactEmail", &ServiceSettings::contactEmail},
    {"privacyPolicyUrl", &ServiceSettings::privacyPolicyUrl},
    {"termsOfServiceUrl", &ServiceSettings::termsOfServiceUrl},
}};

} // namespace

ServiceSettings ServiceSettings::Load(const std::filesystem::path& file) {
    ServiceSettings settings;
    const auto text = ReadWholeFile(file);
    if (!text) {
        return settings;
    }
    // The parser's own message quotes the text around the fault, which may be a key: report
    // only the file's name.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    // With exceptions turned off, a failed parse gives a discarded value, which is not an object,
    // so malformed text and a valid array both end here.
    if (!json.is_object()) {
        Log::Warning("Service settings " + file.string() + " are not a JSON object; using the built-in values");
        return settings;
    }
    for (const auto& [name, member] : kFields) {
        const auto found = json.find(name);
        if (found == json.end()) {
            continue;
        }
        // An empty string still counts as a string and replaces the default.
        if (found->is_string()) {
            settings.*member = found->get<std::string>();
        } else {
            Log::Warning(std::string("Service setting ") + name + " in " + file.string() +
                         " is not a string; using the built-in value");
        }
    }
    return settings;
}

} // namespace engine
