#pragma once
#include "engine/services/ISocialService.h"
#include "engine/services/LocalAnalytics.h"

#include <vector>

namespace engine {

// Events and activations go to the analytics file as lines of the social sink; an activation is
//   {"time":"...","sink":"social","activation":"app"}
// Initialising completes on the Update after it was asked for.
class LocalSocial final : public ISocialService {
public:
    explicit LocalSocial(std::filesystem::path analyticsFile);

    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) override {
        m_events.LogEvent(name, parameters);
    }
    void SetCollectionEnabled(bool enabled) override { m_events.SetCollectionEnabled(enabled); }
    bool IsInitialized() const override { return m_initialized; }
    void Initialize(std::function<void()> done) override;
    void ActivateApp() override;
    void Update(float realDeltaSeconds) override;

private:
    LocalAnalytics m_events;
    bool m_initializing = false;
    bool m_initialized = false;
    std::vector<std::function<void()>> m_pendingDone;
};

} // namespace engine
