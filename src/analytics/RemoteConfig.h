#pragma once
#include "engine/services/IAnalyticsPlatform.h"
#include "engine/services/IRemoteConfigService.h"
#include "src/foundation/lifecycle/SceneSingleton.h"

#include <atomic>
#include <memory>
#include <string>

namespace bridgehold {

// Puts the game's defaults into the remote configuration service once its dependencies are
// there, fetches the remote values (cached ones of any age will do) and activates them.
class RemoteConfig : public SceneSingleton<RemoteConfig> {
public:
    static constexpr const char* AbTutorialTestKey = "ab_tutorial_test";

    bool IsConfigInitialized() const { return m_isConfigInitialized; }
    // The last fetch succeeded and the configuration is initialised.
    bool IsDataFetched() const;
    // The values answer as they will for the rest of the run: the fetch has come back (fetched
    // or not), or it is known that none will come.
    bool IsSettled() const { return *m_settled; }
    // The active value, else the default; the defaults also answer while the service is not
    // there (no services, or its dependencies missing).
    std::string GetString(const std::string& key) const;

protected:
    engine::Task OnStart() override;

private:
    engine::RemoteConfigValues m_defaults{{AbTutorialTestKey, "A"}};
    bool m_isConfigInitialized = false;
    engine::DependencyStatus dependencyStatus = engine::DependencyStatus::Unavailable;
    // The dependency check's answer as a status number, -1 until it comes.
    std::shared_ptr<std::atomic<int>> m_checkAnswer = std::make_shared<std::atomic<int>>(-1);
    // Shared with the fetch's callback, which belongs to the service and may outlive this manager.
    std::shared_ptr<std::atomic<bool>> m_settled = std::make_shared<std::atomic<bool>>(false);
};

} // namespace bridgehold
