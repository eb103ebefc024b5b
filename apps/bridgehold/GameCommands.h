#pragma once

#include "engine/services/LocalRewardedVideo.h"

namespace engine {
struct Services;
}

namespace bridgehold {

class HeadlessSession;

// The protocol's commands that ask about the game itself rather than the engine: until-loaded,
// and ads, which decides how the next rewarded videos end.
void RegisterGameCommands(HeadlessSession& session);

// How the local rewarded videos end from now on. False when the services hold another kind of
// video, which ends as its own service decides.
bool SetVideoEnding(engine::Services& services, engine::VideoEnding ending);

} // namespace bridgehold
