/*
 * Adds two commands to a session: one runs frames until the game reports that it is loaded, the
 * other picks how rewarded videos end. A bad argument throws CommandError before a frame runs or a
 * setting changes, and the session turns that into an error reply.
 */
#include "apps/bridgehold/GameCommands.h"

#include "apps/bridgehold/HeadlessSession.h"
#include "apps/bridgehold/Numbers.h"
#include "apps/bridgehold/TimeCommands.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "src/foundation/services/GameServices.h"
#include "src/game/GameplayManager.h"

#include <nlohmann/json.hpp>

#include <string>

namespace bridgehold {
namespace {

// Kept as text so that the default takes the same path as a typed argument, through ParseReal and
// into the error messages.
constexpr const char* kDefaultLoadSeconds = "30";

} // namespace

bool SetVideoEnding(engine::Services& services, engine::VideoEnding ending) {
    // The cast gives null both for an empty pointer and for another kind of video, so one check
    // covers the two.
    auto* video = dynamic_cast<engine::LocalRewardedVideo*>(services.rewardedVideo.get());
    if (video == nullptr) {
        return false;
    }
    video->SetEnding(ending);
    return true;
}

void RegisterGameCommands(HeadlessSession& session) {
    session.Register(
        "until-loaded", 0, 1,
        [&session](const HeadlessSession::Arguments& args, nlohmann::ordered_json& reply) {
            const std::string secondsText = args.empty() ? kDefaultLoadSeconds : args[0];
            const auto seconds = ParseReal(secondsText, 0, kMostSecondsPerCommand);
            if (!seconds) {
                throw CommandError("until-loaded: expected a number of seconds from 0 to " +
                                   std::to_string(static_cast<int>(kMostSecondsPerCommand)) +
                                   ", got '" + secondsText + "'");
            }
            // The condition is asked before the first frame, so a game already loaded answers at
            // once and runs none.
            if (!session.RunFramesUntil([] { return GameplayManager::HasLoadedGame(); }, FramesFor(*seconds))) {
                throw CommandError("until-loaded: the game was not loaded within " + secondsText + " seconds");
            }
            reply["frame"] = engine::Time::FrameCount();
        });
    session.Register("ads", 1, [](const HeadlessSession::Arguments& args, nlohmann::ordered_json&) {
        const auto ending = engine::VideoEndingNamed(args[0]);
        if (!ending) {
            throw CommandError("ads: expected rewarded, skipped, failed or unavailable, got '" + args[0] + "'");
        }
        engine::Services* services = GameServices();
        // The null test must come first, as the call beside it dereferences services.
        if (services == nullptr || !SetVideoEnding(*services, *ending)) {
            throw CommandError("ads: this game's videos are not the local ones");
        }
    });
}

} // namespace bridgehold
