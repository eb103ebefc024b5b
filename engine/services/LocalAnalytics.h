#pragma once
#include "engine/services/IAnalyticsService.h"

#include <filesystem>

namespace engine {

// Appends each event as one JSON line to a file:
//   {"time":"2031-04-05T06:07:08.009Z","event":"Prestige_2","parameters":{"gold":12.5}}
// The time is Application::Now(), so it needs a running engine.
class LocalAnalytics final : public IAnalyticsService {
public:
    explicit LocalAnalytics(std::filesystem::path file);

    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) override;

    const std::filesystem::path& File() const { return m_file; }

private:
    std::filesystem::path m_file;
};

} // namespace engine
