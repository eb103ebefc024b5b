#pragma once
#include <nlohmann/json_fwd.hpp>

namespace bridgehold {

// The living enemies as the main camera shows them, for the protocol's "enemies" command: each
// one's kind, ground point and the screen rectangle its sprite is drawn in, so a script can tell
// whether any of them is cut by the screen's edges.
nlohmann::ordered_json DescribeEnemies();

} // namespace bridgehold
