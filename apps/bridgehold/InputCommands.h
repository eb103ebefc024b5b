#pragma once

namespace bridgehold {

class HeadlessSession;

// The finger commands of the automation protocol: down, move, up and tap at a point of the
// logical screen, and press, which clicks a button by its object's name. The fingers are those of
// the current engine's touch input, which the runtime owns.
void RegisterInputCommands(HeadlessSession& session);

} // namespace bridgehold
