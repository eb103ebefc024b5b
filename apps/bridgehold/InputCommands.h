#pragma once

namespace bridgehold {

class HeadlessSession;

// The finger commands of the automation protocol: down, move, up and tap at a point of the
// logical screen, and press, which clicks a button by its object's name. The session gets its
// own touch input, which lives as long as the session's commands.
void RegisterInputCommands(HeadlessSession& session);

} // namespace bridgehold
