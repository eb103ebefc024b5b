/*
 * Switches on analytics and crash collection at start and reports app activation to the social
 * service, then and on later resumes. Services that are absent are skipped one by one, so a
 * missing one does not hold back the others.
 */
#include "src/analytics/SocialSdkInit.h"

#include "engine/core/Application.h"
#include "engine/services/IAnalyticsPlatform.h"
#include "engine/services/ISocialService.h"
#include "engine/services/Services.h"
#include "src/foundation/services/GameServices.h"

namespace bridgehold {

void SocialSdkInit::Awake() {
    ReportActivation();
    if (engine::Services* services = GameServices()) {
        if (services->analytics) {
            services->analytics->SetCollectionEnabled(true);
        }
        if (services->analyticsPlatform) {
            services->analyticsPlatform->SetCrashCollectionEnabled(true);
        }
    }
    // Going into the background reports nothing; the launch itself was covered by the direct call
    // above.
    Keep(engine::Application::OnPauseChanged().Subscribe([](bool paused) {
        if (!paused) {
            ReportActivation();
        }
    }));
}

void SocialSdkInit::ReportActivation() {
    engine::Services* services = GameServices();
    if (services == nullptr || !services->social) {
        return;
    }
    engine::ISocialService& social = *services->social;
    // Activation has to follow initialisation, so on first use it waits for the completion
    // callback.
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else {
        // Called by the service, which it belongs to.
        social.Initialize([&social] { social.ActivateApp(); });
    }
}

} // namespace bridgehold
