/*
 * Turns analytics events into JSON lines and appends them to a file. LogEvent and the free
 * function AppendAnalyticsLine both start from LineOf, which stamps the time and the sink, add
 * their own fields, and finish in Append, which logs a file error instead of passing it on. The
 * collection switch belongs to LogEvent alone; AppendAnalyticsLine writes regardless of it.
 */
#include "engine/services/LocalAnalytics.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/services/WallClockText.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// The ordered JSON type keeps fields in the order they were added, so time and sink lead the line.
nlohmann::ordered_json LineOf(std::string_view sink) {
    nlohmann::ordered_json line;
    line["time"] = FormatUtc(Application::Now());
    line["sink"] = sink;
    return line;
}

void Append(const std::filesystem::path& file, const nlohmann::ordered_json& line) {
    try {
        // Names are built from content and player data; bytes that are not UTF-8 are replaced
        // rather than allowed to make the writer throw.
        AppendLine(file, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const FileError& error) {
        Log::Error(std::string("Analytics event not recorded: ") + error.what());
    }
}

} // namespace

LocalAnalytics::LocalAnalytics(std::filesystem::path file, std::string sink)
    : m_file(std::move(file)), m_sink(std::move(sink)) {}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    if (name.empty()) {
        Log::Warning("Analytics event without a name dropped");
        return;
    }
    if (!m_collecting) {
        return;
    }
    nlohmann::ordered_json line = LineOf(m_sink);
    line["event"] = name;
    // Set up front so that an event without parameters still carries an empty object.
    line["parameters"] = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters) {
        // Parameters are stored by name, so if a name occurs twice the last value wins.
        std::visit([&](const auto& value) { line["parameters"][parameter.name] = value; }, parameter.value);
    }
    Append(m_file, line);
}

void AppendAnalyticsLine(const std::filesystem::path& file, std::string_view sink, std::string_view key,
                         std::string_view value) {
    nlohmann::ordered_json line = LineOf(sink);
    // A key of "time" or "sink" would overwrite the stamp made by LineOf.
    line[std::string(key)] = value;
    Append(file, line);
}

} // namespace engine
