#pragma once
#include "engine/services/IAnalyticsService.h"

#include <filesystem>
#include <string>

namespace engine {

// Appends each event as one JSON line to a file, tagged with the back end it went to, so that
// the three back ends can share one file and still be told apart:
//   {"time":"2031-04-05T06:07:08.009Z","sink":"analytics","event":"Prestige_2","parameters":{"gold":12.5}}
// The time is Application::Now(), so it needs a running engine.
class LocalAnalytics final : public IAnalyticsService {
public:
    LocalAnalytics(std::filesystem::path file, std::string sink);

    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) override;
    void SetCollectionEnabled(bool enabled) override { m_collecting = enabled; }

    const std::filesystem::path& File() const { return m_file; }

private:
    std::filesystem::path m_file;
    std::string m_sink;
    bool m_collecting = true;
};

// Appends one line of `sink` to an analytics file; a file that cannot be written is logged.
void AppendAnalyticsLine(const std::filesystem::path& file, std::string_view sink, std::string_view key,
                         std::string_view value);

} // namespace engine
