#include "apps/bridgehold/GameCommands.h"

#include "apps/bridgehold/HeadlessSession.h"
#include "apps/bridgehold/Numbers.h"
#include "apps/bridgehold/TimeCommands.h"
#include "engine/core/Time.h"
#include "src/game/GameplayManager.h"

#include <nlohmann/json.hpp>

#include <string>

namespace bridgehold {
namespace {

constexpr const char* kDefaultLoadSeconds = "30";

} // namespace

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
            const long long mostFrames = FramesFor(*seconds);
            for (long long frame = 0; !GameplayManager::HasLoadedGame(); ++frame) {
                if (frame == mostFrames) {
                    throw CommandError("until-loaded: the game was not loaded within " + secondsText +
                                       " seconds");
                }
                session.RunFrames(1);
            }
            reply["frame"] = engine::Time::FrameCount();
        });
}

} // namespace bridgehold
