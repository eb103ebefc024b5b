#include "engine/services/LocalAnalytics.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/services/WallClockText.h"

#include <nlohmann/json.hpp>

namespace engine {

LocalAnalytics::LocalAnalytics(std::filesystem::path file) : m_file(std::move(file)) {}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    if (name.empty()) {
        Log::Warning("Analytics event without a name dropped");
        return;
    }
    nlohmann::ordered_json line;
    line["time"] = FormatUtc(Application::Now());
    line["event"] = name;
    line["parameters"] = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters) {
        std::visit([&](const auto& value) { line["parameters"][parameter.name] = value; }, parameter.value);
    }
    try {
        // Names are built from content and player data; bytes that are not UTF-8 are replaced
        // rather than allowed to make the writer throw.
        AppendLine(m_file, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const FileError& error) {
        Log::Error(std::string("Analytics event not recorded: ") + error.what());
    }
}

} // namespace engine
