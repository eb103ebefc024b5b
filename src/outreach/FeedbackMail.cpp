/*
 * Builds the feedback mail link and hands links to the game's URL opener, passing its answer back
 * to the caller.
 */
#include "src/outreach/FeedbackMail.h"

#include "engine/core/Log.h"
#include "engine/services/IUrlOpener.h"
#include "engine/services/Services.h"
#include "src/foundation/services/GameServices.h"

namespace bridgehold {

// The address goes in as it is; in the subject and body, encoding turns each space into %20.
std::string FeedbackMailLink(const std::string& address) {
    return "mailto:" + address + "?subject=" + engine::PercentEncode("Vantorel Feedback") +
           "&body=" + engine::PercentEncode("Noticed something dreadful, weird or wonderful? Tell us how u feel.");
}

bool OpenLink(const std::string& url) {
    engine::Services* services = GameServices();
    if (services == nullptr || !services->urlOpener) {
        engine::Log::Warning("No URL opener for " + url);
        return false;
    }
    return services->urlOpener->Open(url);
}

} // namespace bridgehold
