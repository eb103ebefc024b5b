#pragma once
#include "engine/services/ServiceSettings.h"

#include <filesystem>
#include <memory>

namespace engine {

class IAnalyticsPlatform;
class IAnalyticsService;
class IHapticsService;
class ILeaderboardService;
class INotificationService;
class IRemoteConfigService;
class IRewardedVideoService;
class ISocialService;
class IUrlOpener;

// One of each outside service, owned by the application (or by a test, which may fill it with
// its own). Nothing here is global: the services live exactly as long as their owner.
struct Services {
    // The service files in the data folder.
    static constexpr const char* kSettingsFile = "services.json";
    static constexpr const char* kAnalyticsFile = "analytics.jsonl";
    static constexpr const char* kRemoteConfigFile = "remote_config.json";
    static constexpr const char* kNotificationsFile = "notifications.json";
    static constexpr const char* kLeaderboardFile = "leaderboard.json";

    Services();
    Services(Services&&) noexcept;
    Services& operator=(Services&&) noexcept;
    ~Services();

    // The local implementations, keeping their files in the data folder.
    static Services Local(const std::filesystem::path& dataFolder, ServiceSettings settings);

    // Once a frame, with real seconds: delivers the services' callbacks on the main thread.
    void Update(float realDeltaSeconds);

    ServiceSettings settings;
    std::unique_ptr<IRewardedVideoService> rewardedVideo;
    // The three back ends every game event goes to, and the analytics services' platform.
    std::unique_ptr<IAnalyticsService> analytics;
    std::unique_ptr<IAnalyticsService> attribution;
    std::unique_ptr<ISocialService> social;
    std::unique_ptr<IAnalyticsPlatform> analyticsPlatform;
    std::unique_ptr<IRemoteConfigService> remoteConfig;
    std::unique_ptr<INotificationService> notifications;
    std::unique_ptr<ILeaderboardService> leaderboard;
    std::unique_ptr<IHapticsService> haptics;
    std::unique_ptr<IUrlOpener> urlOpener;
};

} // namespace engine
