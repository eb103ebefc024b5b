#pragma once
#include "engine/services/IAnalyticsPlatform.h"

#include <filesystem>
#include <vector>

namespace engine {

// Dependencies are always present on the machine; a check completes on the Update after it was
// asked for, so callers meet the same order of events as on a phone, and each completion is
// recorded in the analytics file as a line of the analytics sink:
//   {"time":"...","sink":"analytics","dependencyCheck":"Available"}
// There is no crash reporter on the desktop: the collection switch is kept and logged.
class LocalAnalyticsPlatform final : public IAnalyticsPlatform {
public:
    explicit LocalAnalyticsPlatform(std::filesystem::path analyticsFile);

    void CheckDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void SetCrashCollectionEnabled(bool enabled) override;
    bool CrashCollectionEnabled() const override { return m_crashCollection; }
    void Update(float realDeltaSeconds) override;

private:
    std::filesystem::path m_file;
    std::vector<std::function<void(DependencyStatus)>> m_pendingChecks;
    bool m_crashCollection = false;
};

} // namespace engine
