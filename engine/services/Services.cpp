#include "engine/services/Services.h"

#include "engine/services/LocalAnalytics.h"
#include "engine/services/LocalHaptics.h"
#include "engine/services/LocalLeaderboard.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/LocalRewardedVideo.h"
#include "engine/services/LocalUrlOpener.h"

namespace engine {

Services::Services() = default;
Services::Services(Services&&) noexcept = default;
Services& Services::operator=(Services&&) noexcept = default;
Services::~Services() = default;

Services Services::Local(const std::filesystem::path& dataFolder, ServiceSettings settings) {
    Services services;
    services.rewardedVideo = std::make_unique<LocalRewardedVideo>(settings);
    services.analytics = std::make_unique<LocalAnalytics>(dataFolder / kAnalyticsFile);
    services.remoteConfig = std::make_unique<LocalRemoteConfig>(dataFolder / kRemoteConfigFile);
    services.notifications = std::make_unique<LocalNotifications>(dataFolder / kNotificationsFile);
    services.leaderboard = std::make_unique<LocalLeaderboard>(dataFolder / kLeaderboardFile);
    services.haptics = std::make_unique<LocalHaptics>();
    services.urlOpener = std::make_unique<LocalUrlOpener>();
    services.settings = std::move(settings);
    return services;
}

void Services::Update(float realDeltaSeconds) {
    if (rewardedVideo) {
        rewardedVideo->Update(realDeltaSeconds);
    }
    if (remoteConfig) {
        remoteConfig->Update(realDeltaSeconds);
    }
}

} // namespace engine
