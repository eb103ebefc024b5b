/*
 * Builds the set of local services and drives the ones that need time to pass. Local gives each
 * file-backed service its path under the data folder, and Update then passes the frame time to the
 * four services that take it. The owner has to keep calling Update, since a service such as the
 * social one finishes initialising only there.
 */
#include "engine/services/Services.h"

#include "engine/services/LocalAnalytics.h"
#include "engine/services/LocalAnalyticsPlatform.h"
#include "engine/services/LocalHaptics.h"
#include "engine/services/LocalLeaderboard.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/LocalRewardedVideo.h"
#include "engine/services/LocalSocial.h"
#include "engine/services/LocalUrlOpener.h"

namespace engine {

// These are defaulted here, where the service headers are included, because destroying a
// unique_ptr needs the complete type and the header only forward-declares the interfaces.
Services::Services() = default;
Services::Services(Services&&) noexcept = default;
Services& Services::operator=(Services&&) noexcept = default;
Services::~Services() = default;

Services Services::Local(const std::filesystem::path& dataFolder, ServiceSettings settings) {
    Services services;
    services.rewardedVideo = std::make_unique<LocalRewardedVideo>(settings);
    const auto analyticsFile = dataFolder / kAnalyticsFile;
    // Several services share this one file; the sink name tells the lines of analytics and
    // attribution apart.
    services.analytics = std::make_unique<LocalAnalytics>(analyticsFile, "analytics");
    services.attribution = std::make_unique<LocalAnalytics>(analyticsFile, "attribution");
    services.social = std::make_unique<LocalSocial>(analyticsFile);
    services.analyticsPlatform = std::make_unique<LocalAnalyticsPlatform>(analyticsFile);
    services.remoteConfig = std::make_unique<LocalRemoteConfig>(dataFolder / kRemoteConfigFile);
    services.notifications = std::make_unique<LocalNotifications>(dataFolder / kNotificationsFile);
    services.leaderboard = std::make_unique<LocalLeaderboard>(dataFolder / kLeaderboardFile);
    services.haptics = std::make_unique<LocalHaptics>();
    services.urlOpener = std::make_unique<LocalUrlOpener>();
    // Moved last, because the rewarded video service above is constructed from the same object.
    services.settings = std::move(settings);
    return services;
}

// Empty members are skipped, so an owner may fill in only the services it needs.
void Services::Update(float realDeltaSeconds) {
    if (rewardedVideo) {
        rewardedVideo->Update(realDeltaSeconds);
    }
    if (analyticsPlatform) {
        analyticsPlatform->Update(realDeltaSeconds);
    }
    if (social) {
        social->Update(realDeltaSeconds);
    }
    if (remoteConfig) {
        remoteConfig->Update(realDeltaSeconds);
    }
}

} // namespace engine
