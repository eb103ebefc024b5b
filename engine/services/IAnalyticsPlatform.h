#pragma once
#include <functional>

namespace engine {

enum class DependencyStatus { Unavailable, Available };

const char* DependencyStatusName(DependencyStatus status);

// The analytics services' shared platform: the check that their dependencies are present, on
// which analytics and remote configuration wait, and the crash-report collection switch.
class IAnalyticsPlatform {
public:
    virtual ~IAnalyticsPlatform() = default;

    // `done` is called once the check completes, on whatever thread the platform likes.
    virtual void CheckDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetCrashCollectionEnabled(bool enabled) = 0;
    virtual bool CrashCollectionEnabled() const = 0;
    virtual void Update(float realDeltaSeconds) = 0;
};

} // namespace engine
