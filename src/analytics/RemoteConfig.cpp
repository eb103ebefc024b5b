#include "src/analytics/RemoteConfig.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "src/foundation/services/GameServices.h"

namespace bridgehold {
namespace {

engine::IRemoteConfigService* Service() {
    engine::Services* services = GameServices();
    return services != nullptr ? services->remoteConfig.get() : nullptr;
}

} // namespace

bool RemoteConfig::IsDataFetched() const {
    const engine::IRemoteConfigService* service = Service();
    return m_isConfigInitialized && service != nullptr && service->LastFetchSucceeded();
}

std::string RemoteConfig::GetString(const std::string& key) const {
    if (const engine::IRemoteConfigService* service = Service(); service != nullptr && m_isConfigInitialized) {
        return service->GetString(key);
    }
    const auto fallback = m_defaults.find(key);
    return fallback != m_defaults.end() ? fallback->second : std::string();
}

engine::Task RemoteConfig::OnStart() {
    engine::Services* services = GameServices();
    if (services == nullptr || !services->analyticsPlatform || !services->remoteConfig) {
        engine::Log::Info("RemoteConfig - no remote configuration service; the defaults answer");
        *m_settled = true;
        co_return;
    }
    // The check may answer on another thread; the answer is taken up here, on the main thread.
    // Shared with the platform, which may answer after this manager has gone.
    services->analyticsPlatform->CheckDependenciesAsync(
        [answer = m_checkAnswer](engine::DependencyStatus status) { answer->store(static_cast<int>(status)); });
    co_await engine::WaitUntil([this] { return m_checkAnswer->load() >= 0; });
    dependencyStatus = static_cast<engine::DependencyStatus>(m_checkAnswer->load());
    if (dependencyStatus != engine::DependencyStatus::Available) {
        engine::Log::Warning(std::string("RemoteConfig - dependencies ") +
                             engine::DependencyStatusName(dependencyStatus) + "; the defaults answer");
        *m_settled = true;
        co_return;
    }
    engine::IRemoteConfigService& service = *services->remoteConfig;
    service.SetDefaults(m_defaults);
    m_isConfigInitialized = true;
    // Called by the service, which it belongs to, so it may outlive this manager.
    service.FetchAsync([&service, settled = m_settled](bool /*fetched*/) {
        if (service.LastFetchSucceeded()) {
            service.Activate();
        }
        *settled = true;
    });
}

} // namespace bridgehold
