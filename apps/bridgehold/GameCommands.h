#pragma once

namespace bridgehold {

class HeadlessSession;

// The protocol's commands that ask about the game itself rather than the engine: until-loaded.
void RegisterGameCommands(HeadlessSession& session);

} // namespace bridgehold
