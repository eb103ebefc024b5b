/*
 * Answers dependency checks from a queue and keeps the crash-collection switch.
 * CheckDependenciesAsync only stores the callback; Update writes a line for each stored check and
 * then calls it back, so nothing completes unless Update is called. The elapsed time plays no
 * part.
 */
#include "engine/services/LocalAnalyticsPlatform.h"

#include "engine/core/Log.h"
#include "engine/services/LocalAnalytics.h"

namespace engine {

const char* DependencyStatusName(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "Unavailable";
}

LocalAnalyticsPlatform::LocalAnalyticsPlatform(std::filesystem::path analyticsFile)
    : m_file(std::move(analyticsFile)) {}

void LocalAnalyticsPlatform::CheckDependenciesAsync(std::function<void(DependencyStatus)> done) {
    m_pendingChecks.push_back(std::move(done));
}

void LocalAnalyticsPlatform::SetCrashCollectionEnabled(bool enabled) {
    // Repeating the current setting logs nothing; the switch starts off, so a first call with
    // false is silent.
    if (enabled != m_crashCollection) {
        m_crashCollection = enabled;
        Log::Info(std::string("Crash-report collection switched ") + (enabled ? "on" : "off"));
    }
}

void LocalAnalyticsPlatform::Update(float /*realDeltaSeconds*/) {
    // Taken out first: a callback may start another check, which then completes next frame.
    auto checks = std::move(m_pendingChecks);
    m_pendingChecks.clear();
    for (auto& done : checks) {
        AppendAnalyticsLine(m_file, "analytics", "dependencyCheck", DependencyStatusName(DependencyStatus::Available));
        // An empty callback is allowed: its check is still recorded, just not answered.
        if (done) {
            done(DependencyStatus::Available);
        }
    }
}

} // namespace engine
