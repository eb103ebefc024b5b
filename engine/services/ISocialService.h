#pragma once
#include "engine/services/IAnalyticsService.h"

#include <functional>

namespace engine {

// The social service: its event log, and the app activations it counts.
class ISocialService : public IAnalyticsService {
public:
    virtual bool IsInitialized() const = 0;
    // `done` is called on the main thread once the service is up.
    virtual void Initialize(std::function<void()> done) = 0;
    // Only once initialised; earlier activations are logged and dropped.
    virtual void ActivateApp() = 0;
    virtual void Update(float realDeltaSeconds) = 0;
};

} // namespace engine
